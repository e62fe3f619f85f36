#include "support/TallyFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vitrino::test {
namespace {

// A reader of a table, asked while a pass over the object file is running, as the object lists ask
// for a tally or a parent's name per object they show.
struct Reader {
    const char* name;
    std::function<bool()> read; // whether it found what the fixture holds
};

void PrintTo(const Reader& value, std::ostream* out) {
    *out << value.name;
}

class ReadInsidePass : public TallyTest, public ::testing::WithParamInterface<Reader> {
protected:
    // Category 1, series 2 and 3 in it, then figures 4 to 9 alternating between the two series.
    ReadInsidePass() {
        AddObject(TypKategorie, "Kategorie");
        AddObject(TypSerie, "Serie", 1);
        AddObject(TypSerie, "Andere", 1);
        for (int figure = 0; figure < 6; ++figure)
            AddFigure(2 + figure % 2, 1, 100);
    }

    static std::vector<std::int32_t> Pass(const std::function<void()>& atEachObject) {
        std::vector<std::int32_t> visited;
        VitrinoObject object;
        while (object.LoadNext(false)) {
            visited.push_back(object.Nummer);
            atEachObject();
        }
        return visited;
    }
};

// Both tables are flagged, as at program start: the first read rebuilds its table in the middle of
// the outer pass, which must still visit every object once and in file order.
TEST_P(ReadInsidePass, RebuildsItsTableWithoutDisturbingThePass) {
    const std::vector<std::int32_t> everyObject{1, 2, 3, 4, 5, 6, 7, 8, 9};
    bool found = true;
    EXPECT_EQ(Pass([&] { found = GetParam().read() && found; }), everyObject);
    EXPECT_TRUE(found);
    EXPECT_TRUE(g_objektDatei.LastPassComplete());
}

INSTANTIATE_TEST_SUITE_P(Readers, ReadInsidePass,
                         ::testing::Values(Reader{"GetTally",
                                                  [] {
                                                      CSummenSatz series;
                                                      return GetTally(3, series) == 1 && series.Figuren == 3;
                                                  }},
                                           Reader{"ForEachTally",
                                                  [] {
                                                      int entries = 0;
                                                      ForEachTally([&](const CSummenSatz&) { ++entries; });
                                                      return entries == 3;
                                                  }},
                                           Reader{"GetNameOf", [] { return GetNameOf(3) == "Andere"; }},
                                           Reader{"FindByName",
                                                  [] {
                                                      CNameSatz entry;
                                                      return FindByName("serie", entry, TypSerie) == 1 &&
                                                             entry.Nummer == 2;
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vitrino::test

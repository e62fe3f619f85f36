/*
 * Checks the renumbering of the id field over a whole object file. Categories and series each
 * start a new hundred in file order, and an item takes the next id after its series, provided the
 * series came before it in the file. The tests write a file, call RecalculateIds once, and read
 * the ids back in file order. The object numbers, which link an item to its parent, are a separate
 * field from the ids.
 */
#include "support/ObjectFileFixture.h"

#include "model/RecalculateIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace vitrino::test {
namespace {

// A data file described by each object's kind and the position of its parent in the file (none: -1);
// a fresh file numbers its objects 1, 2, ... in that order.
struct FileEntry {
    int typ;
    // May point to a later position, which makes an item that comes before its series.
    int parent;
};

class RecalculateIdsTest : public ObjectFileTest {
protected:
    void Fill(const std::vector<FileEntry>& file) {
        // Position p becomes number p + 1, as the file starts out empty; -1 becomes parent 0,
        // which means none. The parent's number can therefore be given before the parent is
        // written.
        for (const FileEntry& entry : file)
            AddObject(entry.typ, "x", entry.parent < 0 ? 0 : entry.parent + 1);
    }

    std::vector<std::int32_t> Ids() {
        std::vector<std::int32_t> ids;
        VitrinoObject object;
        while (object.LoadNext(false))
            ids.push_back(object.id);
        return ids;
    }
};

TEST_F(RecalculateIdsTest, NumbersCategoriesAndSeriesByHundredsAndItemsAfterTheirSeries) {
    const auto a = AddObject(TypKategorie, "A");
    const auto a1 = AddObject(TypSerie, "A1", a.Nummer);
    AddObject(TypFigur, "f1", a1.Nummer);
    AddObject(TypBeipackzettel, "bpz", a1.Nummer);
    const auto a2 = AddObject(TypSerie, "A2", a.Nummer);
    AddObject(TypFigur, "f2", a2.Nummer);
    AddObject(TypKategorie, "B");
    EXPECT_EQ(RecalculateIds(), 1);
    // A takes 100 and A1 takes 200, with its items at 201 and 202. A2 opens 300 with f2 at 301,
    // and B follows at 400.
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{100, 200, 201, 202, 300, 301, 400}));
}

struct IdCase {
    const char* what;
    std::vector<FileEntry> file;
    std::vector<std::int32_t> ids;
};

void PrintTo(const IdCase& c, std::ostream* os) {
    *os << c.what;
}

constexpr int K = TypKategorie;
constexpr int S = TypSerie;
constexpr int F = TypFigur;

// In the first case the item at position 1 names the series at position 3, which has no id yet, so
// it gets 1. The later item of that series gets 301: the early one does not count in the block. In
// the second case two such items get 1 and 2, sharing one running number.
const IdCase kIdCases[] = {
    {"ItemsOfInterleavedSeriesEachCountOnInTheirOwnBlock",
     {{K, -1}, {F, 3}, {S, 0}, {S, 0}, {F, 2}, {F, 3}, {F, 2}},
     {100, 1, 200, 300, 201, 301, 202}},
    {"ItemsBeforeTheirSeriesTakeTheirRunningNumbersAloneWithoutRepeats",
     {{F, 5}, {K, -1}, {S, 1}, {F, 2}, {F, 5}, {S, 1}},
     {1, 100, 200, 201, 2, 300}},
    {"ItemsOfANamelessParentCountOnAmongThemselves", {{F, -1}, {K, -1}, {F, -1}}, {1, 100, 2}},
};

// Sorting a copy brings equal ids together, so comparing neighbours is enough. An id held by three
// objects is listed twice; an empty list gives an empty result.
std::vector<std::int32_t> Repeated(const std::vector<std::int32_t>& ids) {
    std::vector<std::int32_t> sorted = ids;
    std::ranges::sort(sorted);
    std::vector<std::int32_t> repeated;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] == sorted[i - 1])
            repeated.push_back(sorted[i]);
    return repeated;
}

class RecalculateIdsCaseTest : public RecalculateIdsTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(RecalculateIdsCaseTest, GivesEveryObjectAnIdOfItsOwn) {
    const IdCase& c = GetParam();
    Fill(c.file);
    EXPECT_EQ(RecalculateIds(), 1);
    EXPECT_EQ(Ids(), c.ids);
    // Checked apart from the expected ids, so that a repeat within the expectations themselves is
    // noticed too.
    EXPECT_EQ(Repeated(Ids()), std::vector<std::int32_t>{});
}

INSTANTIATE_TEST_SUITE_P(Files, RecalculateIdsCaseTest, ::testing::ValuesIn(kIdCases),
                         [](const auto& info) { return std::string(info.param.what); });

// 99 items fit the block of their series; 100 and more push the next block up to the next free
// hundred; so do 100 and more items that come before their series.
TEST_F(RecalculateIdsTest, ManyItemsPushTheNextBlockUp) {
    std::vector<FileEntry> file;
    std::vector<std::int32_t> ids;
    // All of these name the category at position 120, which comes after them, so they take 1 to
    // 120. That runs past 100, and the category has to start at 200.
    for (int orphan = 0; orphan < 120; ++orphan) {
        file.push_back({F, 120});
        ids.push_back(orphan + 1);
    }
    file.push_back({K, -1}); // position 120
    ids.push_back(200);
    // 99 items fill 300 to 399, so the next series starts at 400. Its 100 items reach 500, which
    // pushes the next to 600; 150 items reach 750, and the last series starts at 800.
    const struct {
        int items;
        std::int32_t id;
    } series[] = {{99, 300}, {100, 400}, {150, 600}, {0, 800}};
    for (const auto& serie : series) {
        // Must be taken before the series is appended, as its items refer to this position.
        const int position = static_cast<int>(file.size());
        file.push_back({S, 120});
        ids.push_back(serie.id);
        for (int item = 1; item <= serie.items; ++item) {
            file.push_back({F, position});
            ids.push_back(serie.id + item);
        }
    }
    Fill(file);
    EXPECT_EQ(RecalculateIds(), 1);
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(Repeated(Ids()), std::vector<std::int32_t>{});
}

TEST_F(RecalculateIdsTest, MakesEveryFigurASeriesFigureAndLeavesOtherKinds) {
    const auto k = AddObject(TypKategorie, "K");
    const auto s = AddObject(TypSerie, "S", k.Nummer);
    AddObject(TypFigur, "figur", s.Nummer);
    VitrinoObject variant;
    variant.Typ = TypVariante;
    variant.Parent = s.Nummer;
    // Set by hand on a kind other than TypFigur, to show that a flag already set is not cleared.
    variant.SerienFigur = 1;
    variant.Add();
    AddObject(TypComic, "comic", s.Nummer);
    RecalculateIds();
    std::vector<std::int32_t> flags;
    VitrinoObject object;
    while (object.LoadNext(false))
        if (object.IsFigureItem())
            flags.push_back(object.SerienFigur);
    // In file order: the figure is set to 1, the variant keeps its 1, and the comic keeps 0.
    EXPECT_EQ(flags, (std::vector<std::int32_t>{1, 1, 0}));
}

} // namespace
} // namespace vitrino::test

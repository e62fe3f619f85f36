/*
 * Checks how many of its figures a series or category has, as counts, as a rounded-down percentage
 * and as German text. A table of plain counts tests the wording and the rounding alone. The
 * fixture then stores categories, series and figures, and reads the counts back through the tally
 * entry of an object's Nummer. Since tallies are stored apart from the objects, a changed figure
 * reaches them through UpdateTallies, after it has been saved.
 */
#include "model/Vollstaendigkeit.h"
#include "support/TallyFixture.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

struct TextCase {
    int vorhanden;
    int figuren;
    // Empty when figuren is 0: there is nothing to divide by, and the text then ends after the
    // counts, without brackets.
    std::optional<int> prozent;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.vorhanden << " of " << c.figuren;
}

class VollstaendigkeitText : public ::testing::TestWithParam<TextCase> {};

TEST_P(VollstaendigkeitText, IsRoundedDownSoThatOnlyAllOwnedIsHundred) {
    const TextCase& c = GetParam();
    const Vollstaendigkeit counts{c.vorhanden, c.figuren};
    EXPECT_EQ(counts.Prozent(), c.prozent);
    EXPECT_EQ(vitrino::VollstaendigkeitText(counts), c.text);
}

// 2 of 3 is 66.67 and gives 66; 399 of 400 is 99.75 and must not become 100. In the last row
// vorhanden times 100 no longer fits a 32-bit int, so a calculation in int would overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, VollstaendigkeitText,
    ::testing::Values(TextCase{0, 0, std::nullopt, "0 von 0"}, TextCase{0, 5, 0, "0 von 5 (0 %)"},
                      TextCase{1, 3, 33, "1 von 3 (33 %)"}, TextCase{2, 3, 66, "2 von 3 (66 %)"},
                      TextCase{399, 400, 99, "399 von 400 (99 %)"},
                      TextCase{400, 400, 100, "400 von 400 (100 %)"},
                      TextCase{32766, 32767, 99, "32766 von 32767 (99 %)"},
                      TextCase{2147483646, 2147483647, 99, "2147483646 von 2147483647 (99 %)"}));

// Category "Kühe" (1) with the series "Alm" (1990/2) and "Stall" (1990/1), a category without
// series, and a series whose category does not exist.
class VollstaendigkeitTest : public TallyTest {
protected:
    VollstaendigkeitTest() {
        m_kuehe = AddObject(TypKategorie, "K\xFChe").Nummer;
        AddObject(TypKategorie, "Leer");
        // Alm is created first but has number 2, so a list in order of creation differs from one
        // sorted by number.
        m_alm = AddSeries("Alm", m_kuehe, 1990, 2);
        m_stall = AddSeries("Stall", m_kuehe, 1990, 1);
        AddFigure(AddSeries("Waise", 99, 1980, 1), 1, 100);
    }

    std::int32_t AddSeries(const char* name, std::int32_t kategorie, int jahr, int nummer) {
        VitrinoObject series = AddObject(TypSerie, name, kategorie);
        // A series keeps its number within the year in Anzahl, the field that holds the owned
        // count of a figure. Both fields are set after AddObject, hence the second save.
        series.Jahr = jahr;
        series.Anzahl = nummer;
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }

    static Vollstaendigkeit Of(std::int32_t nummer) {
        CSummenSatz entry;
        EXPECT_TRUE(GetTally(nummer, entry));
        return VollstaendigkeitOf(entry);
    }

    std::int32_t m_kuehe = 0;
    std::int32_t m_alm = 0;
    std::int32_t m_stall = 0;
};

TEST_F(VollstaendigkeitTest, CountsOwnedSeriesFiguresOnlyAsTheStatisticsDo) {
    // Four figures, of which 1 and 3 count as owned: three copies are still one figure, and -1 is
    // not owned. That gives 2 of 4; Stall adds 1 of 1, so the category has 3 of 5.
    for (const int anzahl : {0, 1, 3, -1})
        AddFigure(m_alm, anzahl, 100);
    AddFigure(m_alm, 2, 100, 0, TypVariante); // owned, but no series figure
    AddFigure(m_alm, 0, 100, 0, TypComic);
    AddFigure(m_stall, 1, 100);

    EXPECT_EQ(vitrino::VollstaendigkeitText(Of(m_alm)), "2 von 4 (50 %)");
    EXPECT_EQ(vitrino::VollstaendigkeitText(Of(m_kuehe)), "3 von 5 (60 %)");
}

TEST_F(VollstaendigkeitTest, FollowsACountedFigure) {
    VitrinoObject figure = AddFigure(m_stall, 0, 100);
    EXPECT_EQ(vitrino::VollstaendigkeitText(Of(m_stall)), "0 von 1 (0 %)");

    // The copy must be taken before Anzahl changes, because UpdateTallies is given both the old
    // and the new state.
    const VitrinoObject before = figure;
    figure.Anzahl = 1;
    ASSERT_TRUE(figure.Save());
    UpdateTallies(before, figure);
    EXPECT_EQ(vitrino::VollstaendigkeitText(Of(m_stall)), "1 von 1 (100 %)");
    EXPECT_EQ(vitrino::VollstaendigkeitText(Of(m_kuehe)), "1 von 1 (100 %)");
}

TEST_F(VollstaendigkeitTest, ListsTheSeriesOfEachCategoryByYearAndNumber) {
    AddFigure(m_alm, 1, 100);
    AddFigure(m_alm, 0, 100);
    std::vector<std::string> lines;
    for (const SerienVollstaendigkeit& line : VollstaendigkeitAllerSerien())
        lines.push_back(Utf8FromCp1252(line.kategorie + "|" + line.serie + "|" +
                                       vitrino::VollstaendigkeitText(line.vollstaendigkeit)));
    // Both series are from 1990, so number 1 puts Stall first, and it is listed even without
    // figures. Leer and Waise yield no line.
    EXPECT_EQ(lines, (std::vector<std::string>{"Kühe|Stall|0 von 0", "Kühe|Alm|1 von 2 (50 %)"}));
}

} // namespace
} // namespace vitrino::test

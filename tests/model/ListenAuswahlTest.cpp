/*
 * Checks the figure lists that BaueListe makes from the collection, together with their column
 * headings, their title and the category a list starts with. The fixture writes a small collection
 * to the object file; each ListCase then sets the options and states the expected rows and totals
 * as text. Rows and totals are converted from code page 1252 to UTF-8 before they are compared, so
 * that the expected texts can be written plainly in the source. Object numbers follow the order in
 * which the fixture adds things, and some tests rely on them as literals.
 */
#include "model/ListenAuswahl.h"
#include "support/TallyFixture.h"
#include "text/TextCodec.h"

#include <ostream>

namespace vitrino::test {
namespace {

// A row as "cell|cell|…" in UTF-8.
std::string RowText(const ListenZeile& zeile) {
    // The bar stands between cells only, so a row of five cells has four bars and the blank row
    // between two groups reads "||||".
    std::string text;
    for (std::size_t i = 0; i < zeile.zellen.size(); ++i)
        text += (i ? "|" : "") + Utf8FromCp1252(zeile.zellen[i]);
    return text;
}

std::vector<std::string> Rows(const ListenTabelle& liste) {
    std::vector<std::string> rows;
    for (const ListenZeile& zeile : liste.zeilen)
        rows.push_back(RowText(zeile));
    return rows;
}

// Two categories; category A holds "Alt" (1985 Nr.2), "Neu" (2026 Nr.1) and, after them in the
// file, "Erst" (1985 Nr.1); category B holds "Bee" (1990 Nr.1). The figures cover the counts 0 to 3,
// a variant, an accessory text, and a figure whose series does not exist. Today is 15.12.2026.
class ListenFixture : public TallyTest {
protected:
    // The adds number the objects from 1: the categories are 1 and 2, the series 3 to 6 and the
    // items 7 to 13. Tests below load figure 7 and pass series 3, so anything new belongs at the
    // end.
    ListenFixture() {
        m_a = AddObject(TypKategorie, "A").Nummer;
        m_b = AddObject(TypKategorie, "B").Nummer;
        const std::int32_t alt = AddSeries("Alt", m_a, 1985, 2);
        const std::int32_t neu = AddSeries("Neu", m_a, 2026, 1);
        // Added after "Alt" although it comes first by year and number, so a list in plain file
        // order would fail the cases.
        const std::int32_t erst = AddSeries("Erst", m_a, 1985, 1);
        const std::int32_t bee = AddSeries("Bee", m_b, 1990, 1);
        AddItem("Null", alt, 0, 100);
        AddItem("Eins", alt, 1, 150, TypFigur, "Hut");
        AddItem("Drei", neu, 3, 200);
        AddItem("Var", erst, 2, 50, TypVariante);
        AddItem("Zwei", bee, 2, 300);
        AddItem("E1", erst, 1, 0);
        // No series has the number 999, so this figure must be missing from the rows and totals of
        // every case, even where all categories are listed.
        AddItem("Waise", 999, 1, 700);
    }

    // Year and number are set after the object has been added, hence the second write with Save. A
    // series keeps its number within the year in Anzahl, the field that holds the owned count for
    // a figure.
    std::int32_t AddSeries(const char* name, std::int32_t kategorie, int jahr, int nummer) {
        VitrinoObject series = AddObject(TypSerie, name, kategorie);
        series.Jahr = jahr;
        series.Anzahl = nummer;
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }

    void AddItem(const char* name, std::int32_t series, int anzahl, int wert, int typ = TypFigur,
                 const char* zubehoer = "") {
        VitrinoObject item;
        item.Typ = typ;
        item.SetName(name);
        item.SetZubehoer(zubehoer);
        item.Parent = series;
        item.Anzahl = anzahl;
        item.Wert = wert;
        // Becomes 1 for a plain figure and 0 for any other type, so "Var" is stored as not
        // belonging to the series' regular figures.
        item.SerienFigur = typ == TypFigur;
        EXPECT_TRUE(item.Add());
    }

    std::int32_t m_a = 0;
    std::int32_t m_b = 0;
};

// Stands in for the real category numbers, which exist only once the fixture has added the
// categories; the test body translates it.
enum Kategorie { Alle, KategorieA, KategorieB };

// One set of options with the result it must give. The kind is a plain int so that a value outside
// the known kinds, 7, can be passed too. Both years belong to the range: 1990 to 1990 still finds
// "Bee".
struct ListCase {
    std::string name;
    int art;
    Kategorie kategorie;
    int von;
    int bis;
    bool varianten;
    bool anzahlX;
    bool doppeltX;
    std::vector<std::string> rows;
    std::vector<std::string> totals;
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class ListenAuswahlCases : public ListenFixture, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListenAuswahlCases, ListTheFiguresGroupedBySeriesInYearAndNumberOrder) {
    const ListCase& c = GetParam();
    ListenOptionen optionen;
    optionen.art = c.art;
    // A category of -1 lets all categories pass.
    optionen.kategorie = c.kategorie == Alle ? -1 : c.kategorie == KategorieA ? m_a : m_b;
    optionen.vonJahr = c.von;
    optionen.bisJahr = c.bis;
    optionen.varianten = c.varianten;
    optionen.anzahlAlsX = c.anzahlX;
    optionen.doppeltAlsX = c.doppeltX;

    const ListenTabelle liste = BaueListe(optionen);
    EXPECT_EQ(Rows(liste), c.rows);
    std::vector<std::string> totals;
    for (const std::string& total : liste.summen)
        totals.push_back(Utf8FromCp1252(total));
    EXPECT_EQ(totals, c.totals);
}

// An empty list has no rows but still carries all five totals, each at zero.
const std::vector<std::string> kNone = {"Gesamt: 0 Figur(en)", "0.00 EUR", "0 Figur(en)", "0 doppelt",
                                        "0 fehlen"};

INSTANTIATE_TEST_SUITE_P(
    KindCategoryYearsVariantsX, ListenAuswahlCases,
    ::testing::Values(
        ListCase{"AllFiguresOfAllCategories",
                 ListeAlleFiguren,
                 Alle,
                 1981,
                 2026,
                 false,
                 false,
                 false,
                 {"<group>1985 Nr.1 Erst||||", "E1|0.00 EUR|1 Stück||", "||||", "<group>1985 Nr.2 Alt||||",
                  "Null|1.00 EUR|||<red>X", "Eins (Hut)|1.50 EUR|1 Stück||", "||||",
                  "<group>1990 Nr.1 Bee||||", "Zwei|3.00 EUR|2 Stück|<green>1x doppelt|", "||||",
                  "<group>2026 Nr.1 Neu||||", "Drei|2.00 EUR|3 Stück|<green>2x doppelt|"},
                 {"Gesamt: 5 Figur(en)", "7.50 EUR", "4 Figur(en)", "2 doppelt", "1 fehlen"}},
        ListCase{"MineOfOneCategoryWithVariantsBothAsX",
                 ListeMeineSammlung,
                 KategorieA,
                 1981,
                 2026,
                 true,
                 true,
                 true,
                 {"<group>1985 Nr.1 Erst||||", "Var|0.50 EUR|X|<green>X|", "E1|0.00 EUR|X||", "||||",
                  "<group>1985 Nr.2 Alt||||", "Eins (Hut)|1.50 EUR|X||", "||||", "<group>2026 Nr.1 Neu||||",
                  "Drei|2.00 EUR|X|<green>X|"},
                 {"Gesamt: 4 Figur(en)", "4.00 EUR", "4 Figur(en)", "2 doppelt", "0 fehlen"}},
        ListCase{"MineOfAllCategoriesWithoutVariants",
                 ListeMeineSammlung,
                 Alle,
                 1981,
                 2026,
                 false,
                 false,
                 false,
                 {"<group>1985 Nr.1 Erst||||", "E1|0.00 EUR|1 Stück||", "||||", "<group>1985 Nr.2 Alt||||",
                  "Eins (Hut)|1.50 EUR|1 Stück||", "||||", "<group>1990 Nr.1 Bee||||",
                  "Zwei|3.00 EUR|2 Stück|<green>1x doppelt|", "||||", "<group>2026 Nr.1 Neu||||",
                  "Drei|2.00 EUR|3 Stück|<green>2x doppelt|"},
                 {"Gesamt: 4 Figur(en)", "6.50 EUR", "4 Figur(en)", "2 doppelt", "0 fehlen"}},
        ListCase{"DoublesOfAllCategoriesDoublesAsX",
                 ListeDoppelte,
                 Alle,
                 1981,
                 2026,
                 false,
                 false,
                 true,
                 {"<group>1990 Nr.1 Bee||||", "Zwei|3.00 EUR|2 Stück|<green>X|", "||||",
                  "<group>2026 Nr.1 Neu||||", "Drei|2.00 EUR|3 Stück|<green>X|"},
                 {"Gesamt: 2 Figur(en)", "5.00 EUR", "2 Figur(en)", "2 doppelt", "0 fehlen"}},
        ListCase{"DoublesOfTheEightiesWithVariants",
                 ListeDoppelte,
                 Alle,
                 1981,
                 1989,
                 true,
                 false,
                 false,
                 {"<group>1985 Nr.1 Erst||||", "Var|0.50 EUR|2 Stück|<green>1x doppelt|"},
                 {"Gesamt: 1 Figur(en)", "0.50 EUR", "1 Figur(en)", "1 doppelt", "0 fehlen"}},
        ListCase{"MissingOfOneCategory",
                 ListeFehlende,
                 KategorieA,
                 1981,
                 2026,
                 true,
                 true,
                 true,
                 {"<group>1985 Nr.2 Alt||||", "Null|1.00 EUR|||<red>X"},
                 {"Gesamt: 1 Figur(en)", "1.00 EUR", "0 Figur(en)", "0 doppelt", "1 fehlen"}},
        ListCase{"MissingOfACategoryThatHasNone",
                 ListeFehlende,
                 KategorieB,
                 1981,
                 2026,
                 false,
                 false,
                 false,
                 {},
                 kNone},
        ListCase{"AllOfOneCategoryInOneYearCountAsX",
                 ListeAlleFiguren,
                 KategorieB,
                 1990,
                 1990,
                 false,
                 true,
                 false,
                 {"<group>1990 Nr.1 Bee||||", "Zwei|3.00 EUR|X|<green>1x doppelt|"},
                 {"Gesamt: 1 Figur(en)", "3.00 EUR", "1 Figur(en)", "1 doppelt", "0 fehlen"}},
        ListCase{"AllOfTheCurrentYearWithVariants",
                 ListeAlleFiguren,
                 KategorieA,
                 2026,
                 2026,
                 true,
                 false,
                 false,
                 {"<group>2026 Nr.1 Neu||||", "Drei|2.00 EUR|3 Stück|<green>2x doppelt|"},
                 {"Gesamt: 1 Figur(en)", "2.00 EUR", "1 Figur(en)", "1 doppelt", "0 fehlen"}},
        ListCase{"FirstYearAfterTheLastGivesNothing",
                 ListeAlleFiguren,
                 Alle,
                 1990,
                 1985,
                 true,
                 false,
                 false,
                 {},
                 kNone},
        ListCase{"CategoryWhoseSeriesLieInOtherYears",
                 ListeAlleFiguren,
                 KategorieB,
                 2000,
                 2026,
                 true,
                 false,
                 false,
                 {},
                 kNone},
        ListCase{"UnknownKindListsAll",
                 7,
                 KategorieB,
                 1981,
                 2026,
                 false,
                 false,
                 false,
                 {"<group>1990 Nr.1 Bee||||", "Zwei|3.00 EUR|2 Stück|<green>1x doppelt|"},
                 {"Gesamt: 1 Figur(en)", "3.00 EUR", "1 Figur(en)", "1 doppelt", "0 fehlen"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST_F(ListenFixture, RowsCarryTheFigureAndItsPicture) {
    VitrinoObject figure;
    // Two categories and four series come first, so the first item added has number 7.
    ASSERT_TRUE(figure.LoadByNummer(7)); // "Null"
    figure.SetPicture("null.jpg");
    ASSERT_TRUE(figure.Save());
    ListenOptionen optionen;
    // The other options keep their defaults, which must let all categories and kinds through and
    // leave out variants; with "Var" listed, the rows below would shift by one.
    optionen.bisJahr = 2026;
    const ListenTabelle liste = BaueListe(optionen);
    ASSERT_GE(liste.zeilen.size(), 5u);
    // Rows 0 to 3 are the heading of "Erst", "E1", the blank row and the heading of "Alt". This
    // check makes sure that row 4 is the wanted one before its number and picture are looked at.
    ASSERT_EQ(RowText(liste.zeilen[4]), "Null|1.00 EUR|||<red>X");
    EXPECT_EQ(liste.zeilen[4].nummer, 7);
    EXPECT_EQ(liste.zeilen[4].bild, "null.jpg");
    // A heading belongs to no figure and so carries number 0.
    EXPECT_EQ(liste.zeilen[3].nummer, 0);
}

TEST_F(ListenFixture, ColumnsAreCentredForTheXOptions) {
    using enum SpaltenAusrichtung;
    for (const bool alsX : {false, true}) {
        ListenOptionen optionen;
        // Exactly one of the two options is on in each pass, so a column that followed the wrong
        // option would be noticed. The other three columns keep their alignment in both passes.
        optionen.anzahlAlsX = alsX;
        optionen.doppeltAlsX = !alsX;
        std::vector<std::string> titles;
        std::vector<SpaltenAusrichtung> aligns;
        for (const ListenSpalte& spalte : ListenSpalten(optionen)) {
            titles.push_back(spalte.titel);
            aligns.push_back(spalte.ausrichtung);
        }
        EXPECT_EQ(titles, (std::vector<std::string>{"Name der Figur", "Katalogwert", "Meine Anzahl",
                                                    "Doppelte", "Fehlt"}));
        EXPECT_EQ(aligns, (std::vector<SpaltenAusrichtung>{Links, Rechts, alsX ? Mitte : Rechts,
                                                           alsX ? Rechts : Mitte, Mitte}));
    }
}

TEST_F(ListenFixture, TitleNamesCategoryKindAndYears) {
    // The values are given in the order kind, category, first year, last year. The title's first
    // line is a blank and the category's name, so with -1 only the blank is left. Years are padded
    // to four digits, which turns 990 into 0990.
    ListenOptionen optionen{ListeDoppelte, m_a, 1981, 2026};
    EXPECT_EQ(ListenTitel(optionen), " A\nMeine doppelten Figuren zwischen 1981 und 2026");
    optionen = {ListeAlleFiguren, -1, 990, 2026};
    EXPECT_EQ(ListenTitel(optionen), " \nAlle Figuren zwischen 0990 und 2026");
}

TEST_F(ListenFixture, StartCategoryIsTheGivenCategoryElseTheFirstOne) {
    EXPECT_EQ(StartKategorie(m_b), m_b);
    // From here on no number given is that of a category, and each falls back to "A", the first
    // category in the collection.
    EXPECT_EQ(StartKategorie(-1), m_a);
    EXPECT_EQ(StartKategorie(0), m_a);
    EXPECT_EQ(StartKategorie(3), m_a) << "a series";
    EXPECT_EQ(StartKategorie(500), m_a) << "no object";
}

// Uses the base fixture because the collection must hold no category at all. Number 1 then finds
// nothing and there is no first category to fall back to, so the result is the -1 that stands for
// all categories in the list options.
TEST_F(TallyTest, StartCategoryWithoutCategoriesLetsAllPass) {
    EXPECT_EQ(StartKategorie(1), -1);
}

} // namespace
} // namespace vitrino::test

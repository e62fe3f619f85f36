/*
 * Checks the statistics over the whole collection: how many series figures are owned once, owned
 * several times or missing, the sentence that reports this, and the list of series grouped by
 * category. Each test fills the object file and then calls BaueStatistik, which returns the counts
 * and the list together. List rows are flattened to one text each, so that order, group headings
 * and blank rows can be compared at once.
 */
#include "model/Statistik.h"
#include "support/TallyFixture.h"
#include "text/TextCodec.h"

namespace vitrino::test {
namespace {

class StatistikTest : public TallyTest {
protected:
    // The year and the number within the year are set after the object has been added, so a second
    // save is needed before the statistics can see them. In a series, Anzahl holds that number and
    // not an owned count.
    std::int32_t AddSeries(const char* name, std::int32_t kategorie, int jahr, int nummer) {
        VitrinoObject series = AddObject(TypSerie, name, kategorie);
        series.Jahr = jahr;
        series.Anzahl = nummer;
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }

    static std::vector<std::string> Rows(const ListenTabelle& liste) {
        std::vector<std::string> rows;
        for (const ListenZeile& zeile : liste.zeilen) {
            std::string row;
            // Empty cells keep their separators, so a blank row of four cells reads "|||".
            for (std::size_t i = 0; i < zeile.zellen.size(); ++i)
                row += (i ? "|" : "") + zeile.zellen[i];
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(StatistikTest, AllCountsOneGiveOneFullSliceAndNoDoublesOrMissing) {
    const std::int32_t k = AddObject(TypKategorie, "K").Nummer;
    const std::int32_t s = AddSeries("S", k, 1990, 1);
    for (int i = 0; i < 3; ++i)
        AddFigure(s, 1, 100);

    const Statistik statistik = BaueStatistik();
    EXPECT_EQ(statistik.figuren.einmal, 3);
    EXPECT_EQ(statistik.figuren.mehrfach, 0);
    EXPECT_EQ(statistik.figuren.fehlend, 0);
    EXPECT_EQ(Utf8FromCp1252(StatistikSatz(statistik.figuren)),
              "<strong>Figurenstatistik aller Kategorien</strong><br>Insgesamt sind <strong>3</strong> "
              "Serienfiguren in allen Kategorien im Programm erfasst.<br>Davon besitzen Sie zur Zeit "
              "<strong>3</strong> verschiedene Figuren, <strong>0</strong> davon mehrfach (doppelt). Ihnen "
              "fehlen zur Zeit noch <strong><red>0</red></strong> Figuren.");
}

TEST_F(StatistikTest, CountsOnlySeriesFiguresByTheirCount) {
    const std::int32_t k = AddObject(TypKategorie, "K").Nummer;
    const std::int32_t s = AddSeries("S", k, 1990, 1);
    // -1 and 0 count as missing, 1 as owned once, 2 and 5 as owned several times.
    for (const int anzahl : {-1, 0, 1, 2, 5})
        AddFigure(s, anzahl, 100);
    // The 0 in fourth place marks these three as no series figures. They are left out whatever
    // their kind, even the one of TypFigur.
    AddFigure(s, 1, 100, 0, TypVariante);
    AddFigure(s, 0, 100, 0, TypFigur);
    AddFigure(s, 3, 100, 0, TypComic);
    AddFigure(0, 1, 100); // a series figure without series still counts

    const FigurenStatistik figuren = BaueStatistik().figuren;
    // One from the series and one from the figure without a series.
    EXPECT_EQ(figuren.einmal, 2);
    EXPECT_EQ(figuren.mehrfach, 2);
    EXPECT_EQ(figuren.fehlend, 2);
}

TEST_F(StatistikTest, ListsTheSeriesOfEachCategoryByYearAndNumber) {
    const std::int32_t k1 = AddObject(TypKategorie, "Erste").Nummer;
    // Has no series, but must still appear as a heading.
    const std::int32_t leer = AddObject(TypKategorie, "Leer").Nummer;
    const std::int32_t k2 = AddObject(TypKategorie, "Zweite").Nummer;
    const std::int32_t spaet = AddSeries("Sp\xE4t", k1, 1995, 1);
    const std::int32_t zwei = AddSeries("Zwei", k1, 1990, 2);
    const std::int32_t eins = AddSeries("Eins", k1, 1990, 1);
    const std::int32_t andere = AddSeries("Andere", k2, 2001, 4);
    // Category 77 does not exist, so this series belongs to no group.
    const std::int32_t ohne = AddSeries("Ohne Kategorie", 77, 1980, 1);
    AddFigure(zwei, 0, 100);
    AddFigure(zwei, 1, 100);
    AddFigure(zwei, 2, 100);
    AddFigure(zwei, 3, 100);
    AddFigure(eins, 1, 100);
    AddFigure(spaet, 0, 100);
    AddFigure(andere, 4, 100);
    AddFigure(ohne, 0, 100);
    (void)leer;

    const ListenTabelle liste = BaueStatistik().liste;
    // Series are ordered by year and then number, not as they were added: 1990/1 comes before
    // 1990/2, and 1995/1 last. The four figures of Zwei, with counts 0, 1, 2 and 3, give 1 owned
    // once, 2 owned several times and 1 missing. A blank row stands between groups, but not after
    // the last.
    EXPECT_EQ(Rows(liste),
              (std::vector<std::string>{"<group>Erste|||", "1990/1 Eins|1|0|0", "1990/2 Zwei|1|2|1",
                                        "1995/1 Sp\xE4t|0|0|1", "|||", "<group>Leer|||", "|||",
                                        "<group>Zweite|||", "2001/4 Andere|0|1|0"}));
    // Row 0 is the heading of the first group; a series row carries the number of its series.
    EXPECT_EQ(liste.zeilen[1].nummer, eins);
    // The 5 includes the series of category 77, though it has no row. Its missing figure is not in
    // the last sum: those 2 come from Spät and Zwei.
    EXPECT_EQ(liste.summen, (std::vector<std::string>{"Gesamt: 5 Serien", "2", "3", "2"}));
    std::vector<std::string> titles;
    for (const ListenSpalte& spalte : liste.spalten)
        titles.push_back(spalte.titel);
    EXPECT_EQ(titles, (std::vector<std::string>{"Serienname", "Vorh.", "Dopp.", "Fehlt"}));
}

} // namespace
} // namespace vitrino::test

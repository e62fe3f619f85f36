/*
 * Checks the tally table, which holds one entry of counts and values for each series and each
 * category. A figure counts in its series and, through it, in the category of that series. The
 * table is either rebuilt from the object file or kept up to date by AddToTallies, UpdateTallies
 * and RemoveFromTallies. These change the table and not the file, so the tests save an object to
 * the file separately.
 */
#include "support/TallyFixture.h"

#include "store/CDatenPuffer.h"

#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

// Fails the running test if there is no entry, then still returns one with default values.
CSummenSatz Tally(std::int32_t nummer) {
    CSummenSatz entry;
    EXPECT_TRUE(GetTally(nummer, entry)) << "no tally of " << nummer;
    return entry;
}

// Each byte of the values is different, so a swapped field or a wrong byte order shows up in the
// comparison.
TEST(CSummenSatz, Writes81BytesInTheStatedOrder) {
    CSummenSatz entry;
    entry.Belegt = 1;
    entry.Nummer = 7;
    entry.MeineAnzahl = 0x01020304;
    entry.ExtrasAnzahl = 0x05060708;
    entry.Jahr = 0x090A;
    entry.SerienNummer = 0x0B0C;
    entry.KatalogWert = 0x0D0E0F10;
    entry.MeinWert = 0x11121314;
    entry.Figuren = 0x1516;
    entry.Vorhanden = 0x1718;
    entry.Doppelte = 0x191A;
    entry.Fehlende = 0x1B1C;
    CDatenPuffer buffer(128, CDatenPuffer::Store);
    entry.Exchange(buffer);
    // 53 bytes come before the tally fields. Four fields of 4 bytes and six of 2 bytes add 28,
    // which makes 81.
    ASSERT_EQ(buffer.GetPosition(), 81);
    const std::vector<int> tail(buffer.GetData() + 53, buffer.GetData() + 81);
    // The low byte comes first: 0x01020304 is written as 4, 3, 2, 1 and 0x090A as 0x0A, 9.
    EXPECT_EQ(tail, (std::vector<int>{4,    3,    2,    1,    8,    7,    6,    5,    0x0A, 9,
                                      0x0C, 0x0B, 0x10, 0x0F, 0x0E, 0x0D, 0x14, 0x13, 0x12, 0x11,
                                      0x16, 0x15, 0x18, 0x17, 0x1A, 0x19, 0x1C, 0x1B}));
}

class SummenTabelle : public TallyTest {
protected:
    // Category 1, series 2 (1985, number 3) in it, series 3 with no category.
    SummenTabelle() {
        AddObject(TypKategorie, "Kategorie");
        VitrinoObject series = AddObject(TypSerie, "Serie", m_category);
        series.Jahr = 1985;
        series.Anzahl = 3;
        EXPECT_TRUE(series.Save());
        // No object has number 99, so the parent of this series cannot be found.
        AddObject(TypSerie, "Waise", 99);
    }

    const std::int32_t m_category = 1;
    const std::int32_t m_series = 2;
    const std::int32_t m_orphanSeries = 3;
};

TEST_F(SummenTabelle, CountsOwnedDoubledAndMissingFiguresAndTheirValues) {
    AddFigure(m_series, 0, 100);
    AddFigure(m_series, 1, 200);
    AddFigure(m_series, 3, 300);
    RebuildTallies();
    // The category has no other series with figures, so both entries must show the same sums.
    for (const std::int32_t nummer : {m_series, m_category}) {
        const CSummenSatz entry = Tally(nummer);
        EXPECT_EQ(entry.Figuren, 3);
        EXPECT_EQ(entry.Vorhanden, 2);
        EXPECT_EQ(entry.Doppelte, 1);
        EXPECT_EQ(entry.Fehlende, 1);
        // 0 + 1 + 3 pieces. The catalogue value takes each figure once, 100 + 200 + 300 = 600; the
        // own value takes it times its count, 0 + 200 + 900 = 1100.
        EXPECT_EQ(entry.MeineAnzahl, 4);
        EXPECT_EQ(entry.KatalogWert, 600);
        EXPECT_EQ(entry.MeinWert, 1100);
        EXPECT_EQ(entry.ExtrasAnzahl, 0);
    }
}

TEST_F(SummenTabelle, AnAccessoryAddsOnlyToExtrasAndMyValue) {
    AddFigure(m_series, 2, 150, 0, TypVariante);
    RebuildTallies();
    const CSummenSatz entry = Tally(m_series);
    // The number of pieces goes here, and 2 * 150 = 300 to the own value. The counts of figures
    // and the catalogue value stay at 0.
    EXPECT_EQ(entry.ExtrasAnzahl, 2);
    EXPECT_EQ(entry.MeinWert, 300);
    EXPECT_EQ(entry.Figuren, 0);
    EXPECT_EQ(entry.MeineAnzahl, 0);
    EXPECT_EQ(entry.KatalogWert, 0);
    EXPECT_EQ(entry.Fehlende, 0);
}

TEST_F(SummenTabelle, HoldsTheSeriesInFileOrderThenTheCategories) {
    AddObject(TypKategorie, "Zweite");
    AddFigure(m_orphanSeries, 1, 100);
    AddFigure(0, 1, 100);
    RebuildTallies();
    // Two series and two categories; the figures get no entries of their own.
    ASSERT_EQ(g_summenTabelle.GetCount(), 4);
    std::vector<std::pair<std::int32_t, std::int32_t>> order; // Nummer, Typ
    CSummenSatz entry;
    for (int slot = 0; slot < g_summenTabelle.GetCount(); ++slot) {
        ASSERT_TRUE(g_summenTabelle.ReadAt(entry, slot));
        order.emplace_back(entry.Nummer, entry.Typ);
    }
    // Kind 1 is a series and 0 a category. Category 1 comes first in the file but third in the
    // table.
    EXPECT_EQ(order, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {3, 1}, {1, 0}, {4, 0}}));

    const CSummenSatz series = Tally(m_series);
    EXPECT_EQ(series.GetName(), "Serie");
    EXPECT_EQ(series.Extern, m_category);
    EXPECT_EQ(series.Jahr, 1985);
    EXPECT_EQ(series.SerienNummer, 3);
    // A series whose category is missing counts its figures but adds them to nothing.
    EXPECT_EQ(Tally(m_orphanSeries).Figuren, 1);
    // Neither the figure in the series without a category nor the one without a series reaches
    // this category.
    EXPECT_EQ(Tally(m_category).Figuren, 0);
}

TEST_F(SummenTabelle, LookupsRebuildAFlaggedTableFirst) {
    AddFigure(m_series, 1, 100);
    // No rebuild was asked for; the first lookup does it and clears the flag.
    EXPECT_TRUE(g_summenTabelle.NeedsRebuild());
    EXPECT_EQ(Tally(m_series).Figuren, 1);
    EXPECT_FALSE(g_summenTabelle.NeedsRebuild());
    CSummenSatz entry;
    EXPECT_FALSE(GetTally(12345, entry));
}

TEST_F(SummenTabelle, AddingAndRemovingAnAccessoryLeavesTheEntriesAsBefore) {
    AddFigure(m_series, 1, 100);
    RebuildTallies();
    const std::vector<std::uint8_t> before = Bytes(g_summenTabelle);
    const VitrinoObject accessory = AddFigure(m_series, 2, 150, 0, TypVariante);
    ASSERT_TRUE(AddToTallies(accessory));
    EXPECT_EQ(Tally(m_category).ExtrasAnzahl, 2);
    ASSERT_TRUE(RemoveFromTallies(accessory));
    // The accessory is still in the file, so a rebuild would have counted it. Equal bytes mean
    // that every sum was taken back exactly.
    EXPECT_EQ(Bytes(g_summenTabelle), before);
}

TEST_F(SummenTabelle, ANewSeriesCarriesItsNumberAtOnce) {
    RebuildTallies();
    VitrinoObject series;
    series.Typ = TypSerie;
    series.Parent = m_category;
    series.Jahr = 2003;
    series.Anzahl = 7;
    // Add gives the series its number, so it has to come before the tallies are told of it.
    ASSERT_TRUE(series.Add());
    ASSERT_TRUE(AddToTallies(series));
    const CSummenSatz entry = Tally(series.Nummer);
    EXPECT_EQ(entry.SerienNummer, 7);
    EXPECT_EQ(entry.Jahr, 2003);
    EXPECT_EQ(entry.Extern, m_category);
}

TEST_F(SummenTabelle, ASeriesMovedToAnotherCategoryTakesItsSumsAlong) {
    AddFigure(m_series, 2, 100);
    const VitrinoObject other = AddObject(TypKategorie, "Andere");
    RebuildTallies();
    VitrinoObject series;
    ASSERT_TRUE(series.LoadByNummer(m_series));
    // The state before the change is needed to find the category from which the sums must be
    // taken.
    const VitrinoObject before = series;
    series.Parent = other.Nummer;
    series.SetName("Umgezogen");
    ASSERT_TRUE(series.Save());
    ASSERT_TRUE(UpdateTallies(before, series));
    EXPECT_EQ(Tally(m_series).GetName(), "Umgezogen");
    EXPECT_EQ(Tally(m_series).Extern, other.Nummer);
    // The figure's 2 * 100 = 200 leaves the old category and arrives in the new one, although the
    // figure itself was not touched.
    EXPECT_EQ(Tally(m_category).MeinWert, 0);
    EXPECT_EQ(Tally(other.Nummer).MeinWert, 200);
}

TEST_F(SummenTabelle, ADeletedSeriesNoLongerCountsInItsCategory) {
    AddFigure(m_series, 1, 100);
    RebuildTallies();
    VitrinoObject series;
    ASSERT_TRUE(series.LoadByNummer(m_series));
    ASSERT_TRUE(RemoveFromTallies(series));
    CSummenSatz entry;
    EXPECT_FALSE(GetTally(m_series, entry));
    // The figure is still in the file, but its sums leave the category together with the series.
    EXPECT_EQ(Tally(m_category).Figuren, 0);
}

TEST_F(SummenTabelle, AFigureThatWasNotCountedCountsOnceMovedIntoASeries) {
    VitrinoObject figure = AddFigure(0, 1, 100);
    RebuildTallies();
    const VitrinoObject before = figure;
    figure.Parent = m_series;
    ASSERT_TRUE(figure.Save());
    // The old state names no series, so there is nothing to take off and the figure is just added.
    // That still counts as success.
    EXPECT_TRUE(UpdateTallies(before, figure));
    EXPECT_EQ(Tally(m_category).Figuren, 1);
}

TEST_F(SummenTabelle, AFigureNamingACategoryAsItsSeriesIsNotCounted) {
    RebuildTallies();
    const VitrinoObject stray = AddFigure(m_category, 1, 100);
    // Number 1 has an entry, but as a category. Finding an entry for the parent is not enough; it
    // must be a series.
    EXPECT_FALSE(AddToTallies(stray));
    EXPECT_EQ(Tally(m_category).Figuren, 0);
}

} // namespace
} // namespace vitrino::test

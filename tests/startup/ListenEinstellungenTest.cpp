/*
 * The list options are written in two separate groups and read back as one structure, with stored
 * values corrected on the way in. WriteListenAuswahl stores the list type, category, years and
 * variants; WriteListenXOptionen stores the two X flags; ReadListenOptionen joins them and
 * replaces an unusable category or a zero last year. The tests look at the settings file between
 * these calls, and the results depend on the objects in the data file and on the fixed clock.
 */
#include "startup/ListenEinstellungen.h"
#include "model/SummenTabelle.h"
#include "startup/CEinstellungsDatei.h"
#include "support/ObjectFileFixture.h"

namespace vitrino::test {
namespace {

// Two categories in the data file; today is 15.12.2026.
class ListenEinstellungen : public ObjectFileTest {
protected:
    ListenEinstellungen() {
        // The totals table is global, so it is marked stale before this test's objects are added
        // and again in the destructor; totals of one test's data must not serve the next.
        g_summenTabelle.SetNeedsRebuild(true);
        // The order counts: "Erste" has to come first because it is the expected fallback, and the
        // series needs its number as parent.
        m_first = AddObject(TypKategorie, "Erste").Nummer;
        m_series = AddObject(TypSerie, "Serie", m_first).Nummer;
        m_second = AddObject(TypKategorie, "Zweite").Nummer;
    }
    ~ListenEinstellungen() override { g_summenTabelle.SetNeedsRebuild(true); }

    std::int32_t m_first = 0;
    std::int32_t m_series = 0;
    std::int32_t m_second = 0;
    CEinstellungsDatei m_settings;
};

// With nothing stored, the category default -1 turns into the first category and the last year's
// default 0 into the clock's year 2026.
TEST_F(ListenEinstellungen, AFreshInstallationListsAllFiguresOfTheFirstCategoryUpToThisYear) {
    const ListenOptionen optionen = ReadListenOptionen();
    EXPECT_EQ(optionen.art, ListeAlleFiguren);
    EXPECT_EQ(optionen.kategorie, m_first);
    EXPECT_EQ(optionen.vonJahr, 1981);
    EXPECT_EQ(optionen.bisJahr, 2026);
    EXPECT_FALSE(optionen.varianten);
    EXPECT_FALSE(optionen.anzahlAlsX);
    EXPECT_FALSE(optionen.doppeltAlsX);
}

TEST_F(ListenEinstellungen, AStoredCategoryCountsOnlyWhenItIsACategory) {
    // The series number exists but belongs to another type, and 999 belongs to no object; both
    // fall back to the first category, as -1 does.
    for (const auto& [stored, read] :
         {std::pair{m_second, m_second}, {m_series, m_first}, {-1, m_first}, {999, m_first}}) {
        m_settings.Set(settings::ListenKategorie, stored);
        EXPECT_EQ(ReadListenOptionen().kategorie, read) << stored;
    }
}

TEST_F(ListenEinstellungen, TheLastYearIsStoredAsZeroWhenItIsTheCurrentYear) {
    ListenOptionen optionen{ListeDoppelte, m_second, 1990, 2026, true, true, false};
    WriteListenAuswahl(optionen);
    EXPECT_EQ(m_settings.Get(settings::ListenBis), 0);
    {
        // The stored 0 follows the clock: the same file that meant 2026 now reads as 2027. The
        // block keeps this later clock away from the writes below.
        const FixedClock nextYear({2, 1, 2027});
        EXPECT_EQ(ReadListenOptionen().bisJahr, 2027);
    }
    // 2020 is not the current year, so it is stored as it stands.
    optionen.bisJahr = 2020;
    WriteListenAuswahl(optionen);
    EXPECT_EQ(m_settings.Get(settings::ListenBis), 2020);

    const ListenOptionen read = ReadListenOptionen();
    EXPECT_EQ(read.art, ListeDoppelte);
    EXPECT_EQ(read.kategorie, m_second);
    EXPECT_EQ(read.vonJahr, 1990);
    EXPECT_EQ(read.bisJahr, 2020);
    EXPECT_TRUE(read.varianten);
    EXPECT_FALSE(read.anzahlAlsX) << "written only with the options";
}

TEST_F(ListenEinstellungen, TheXOptionsAreWrittenOnTheirOwn) {
    ListenOptionen optionen;
    optionen.art = ListeFehlende;
    optionen.anzahlAlsX = true;
    WriteListenXOptionen(optionen);
    EXPECT_EQ(m_settings.Get(settings::ListenAnzahlX), 1);
    EXPECT_EQ(m_settings.Get(settings::ListenDoppeltX), 0);
    // The list type was set to ListeFehlende above, but this writer leaves it alone, so the key
    // still reads as its default.
    EXPECT_EQ(m_settings.Get(settings::ListenTyp), ListeAlleFiguren);
    const ListenOptionen read = ReadListenOptionen();
    EXPECT_TRUE(read.anzahlAlsX);
    EXPECT_FALSE(read.doppeltAlsX);
}

} // namespace
} // namespace vitrino::test

/*
 * Checks the name table, which keeps one entry per object so that names can be looked up without
 * reading the object file. The fixture first saves three objects; a test then rebuilds the table
 * itself or lets the first lookup do so. Entries are read by slot, by object number or by name and
 * kind. Later changes to an object reach a built table through AddName, UpdateName and RemoveName,
 * each called with the object after it has been changed.
 */
#include "support/TallyFixture.h"

#include "text/TextCodec.h"

#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

class NamenTabelle : public TallyTest {
protected:
    // Category "Rot" (1), series "Blau" of 1999 (2), figure "Grün" owned twice (3).
    NamenTabelle() {
        AddObject(TypKategorie, "Rot");
        VitrinoObject series = AddObject(TypSerie, "Blau", 1);
        series.Jahr = 1999;
        series.Anzahl = 4;
        EXPECT_TRUE(series.Save());
        // The three arguments are the parent's number, the owned count and the value, so this is
        // number 3, in series 2, owned twice.
        VitrinoObject figure = AddFigure(2, 2, 100);
        figure.SetName(Cp1252FromUtf8("Grün"));
        EXPECT_TRUE(figure.Save());
    }

    static CNameSatz EntryAt(int slot) {
        CNameSatz entry;
        EXPECT_TRUE(g_namenTabelle.ReadAt(entry, slot));
        return entry;
    }
};

TEST_F(NamenTabelle, HoldsOneEntryPerObjectWithItsCountAndYear) {
    RebuildNames();
    ASSERT_EQ(g_namenTabelle.GetCount(), 3);
    // Slots count from 0 in file order, so slot 1 holds object number 2.
    const CNameSatz series = EntryAt(1);
    EXPECT_EQ(series.Nummer, 2);
    EXPECT_EQ(series.Typ, TypSerie);
    EXPECT_EQ(series.GetName(), "Blau");
    // An entry has no count or year field of its own: Symbol carries the object's Anzahl and
    // Extern the year of a series.
    EXPECT_EQ(series.Symbol, 4);
    EXPECT_EQ(series.Extern, 1999);
    EXPECT_EQ(EntryAt(2).Symbol, 2);
}

TEST_F(NamenTabelle, KeepsUpWithAddsChangesAndRemoves) {
    RebuildNames();
    VitrinoObject added = AddFigure(2, 5, 100);
    added.Jahr = 2001;
    ASSERT_TRUE(AddName(added));
    // The figure's own year 2001 is not taken over; the entry of a figure has 0 here.
    EXPECT_EQ(EntryAt(3).Extern, 0);
    EXPECT_EQ(EntryAt(3).Symbol, 5);

    VitrinoObject series;
    ASSERT_TRUE(series.LoadByNummer(2));
    series.SetName("Dunkelblau");
    series.Anzahl = 9;
    ASSERT_TRUE(UpdateName(series));
    EXPECT_EQ(GetNameOf(2), "Dunkelblau");
    EXPECT_EQ(EntryAt(1).Symbol, 9);
    EXPECT_EQ(EntryAt(1).Extern, 1999);

    ASSERT_TRUE(RemoveName(series));
    // The series is still in the object file, so the empty name shows that a built table is not
    // bypassed by reading the file.
    EXPECT_EQ(GetNameOf(2), "");
    // With its entry gone there is nothing to update, and the call fails instead of adding a new
    // entry.
    EXPECT_FALSE(UpdateName(series));
}

TEST_F(NamenTabelle, LookupsRebuildAFlaggedTableFirst) {
    EXPECT_TRUE(g_namenTabelle.NeedsRebuild());
    EXPECT_EQ(Utf8FromCp1252(GetNameOf(3)), "Grün");
    EXPECT_FALSE(g_namenTabelle.NeedsRebuild());
    EXPECT_EQ(GetNameOf(42), "");
}

struct NameCase {
    const char* name;
    // -1 accepts every kind; another value must match the entry's kind as well as the name.
    std::int32_t typ;
    std::int32_t found; // "Nummer", 0 for none
};

class FindByNameCases : public NamenTabelle, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FindByNameCases, FindTheFirstEntryOfThatNameAndKind) {
    CNameSatz entry;
    const NameCase& c = GetParam();
    ASSERT_EQ(FindByName(Cp1252FromUtf8(c.name), entry, c.typ), c.found != 0 ? 1 : 0);
    if (c.found) {
        EXPECT_EQ(entry.Nummer, c.found);
    }
    // A second lookup finds the same: a hit leaves nothing behind that stops the next one.
    EXPECT_EQ(FindByName(Cp1252FromUtf8(c.name), entry, c.typ), c.found != 0 ? 1 : 0);
}

// Case is ignored, umlauts included, so "GRÜN" finds "Grün". The whole name must match: "Bla" does
// not find "Blau", and an empty name finds nothing.
INSTANTIATE_TEST_SUITE_P(Names, FindByNameCases,
                         ::testing::Values(NameCase{"ROT", -1, 1}, NameCase{"ROT", TypKategorie, 1},
                                           NameCase{"rot", TypSerie, 0}, NameCase{"GRÜN", -1, 3},
                                           NameCase{"Blau", TypSerie, 2}, NameCase{"Bla", -1, 0},
                                           NameCase{"", -1, 0}));

} // namespace
} // namespace vitrino::test

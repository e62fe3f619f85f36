/*
 * Fills a PaketTabelle by hand and checks how its entries are linked to objects of the collection.
 * Two number spaces meet here: an entry's Nummer equals the object's id, and its Extern holds the
 * object's own Nummer. AddObject and LinkObject set up that pairing, the Find methods look an
 * entry up from either side, and ResetNeu with NextNeu walks the entries still marked Neu and
 * turns them back into objects. Slots are addressed by Dnr, which starts at 0.
 */
#include "interchange/PaketTabelle.h"
#include "PaketEntry.h"
#include "model/VitrinoObject.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using vitrino::test::Entry;

UnboundVitrinoObject Object(std::int32_t nummer, std::int32_t typ, std::int32_t id, std::int32_t parent = 0) {
    UnboundVitrinoObject o;
    o.Nummer = nummer;
    o.Typ = typ;
    o.id = id;
    o.Parent = parent;
    o.SetName("Objekt");
    return o;
}

// A failed read is reported but still returns the default entry, because ASSERT cannot be used in
// a function that returns a value.
PaketObject At(const PaketTabelle& table, int slot) {
    PaketObject e;
    EXPECT_TRUE(table.ReadAt(e, slot));
    return e;
}

class PaketTabelleTest : public ::testing::Test {
protected:
    void Add(PaketObject e) { ASSERT_TRUE(m_table.Append(e)); }

    vitrino::test::FixedClock m_clock{{15, 12, 2026}};
    PaketTabelle m_table;
};

// Parents are translated through entries already in the table: the figure's Parent 9 matches the
// series with Extern 9, so ParentNummer becomes that entry's Nummer, 200. Parent 99 matches no
// entry and becomes 0.
TEST_F(PaketTabelleTest, AddObjectTranslatesTheParentAddedBefore) {
    UnboundVitrinoObject kategorie = Object(3, TypKategorie, 100);
    UnboundVitrinoObject serie = Object(9, TypSerie, 200, 3);
    serie.Jahr = 1990;
    serie.Anzahl = 200;
    UnboundVitrinoObject figur = Object(12, TypFigur, 201, 9);
    figur.Wert = 150;
    figur.Anzahl = 4; // the collector's count does not belong in a package, but AddObject carries it
    figur.SetPicture("h1.jpg");
    figur.SetZubehoer("Handtuch");
    figur.SetText("Notiz");
    UnboundVitrinoObject waise = Object(13, TypFigur, 202, 99);
    for (const VitrinoObject* o : {&kategorie, &serie, &figur, &waise})
        m_table.AddObject(*o);

    EXPECT_EQ(At(m_table, 1).ParentNummer, 100);
    EXPECT_EQ(At(m_table, 1).Anzahl, 200);
    const PaketObject e = At(m_table, 2);
    EXPECT_EQ(e.Nummer, 201);
    EXPECT_EQ(e.Extern, 12);
    EXPECT_EQ(e.ParentNummer, 200);
    EXPECT_EQ(e.Wert, 150);
    EXPECT_EQ(e.GetPicture(), "h1.jpg");
    EXPECT_EQ(e.GetZubehoer(), "Handtuch");
    EXPECT_EQ(e.GetText(), "Notiz");
    EXPECT_EQ(e.Neu, 1);
    EXPECT_EQ(At(m_table, 3).ParentNummer, 0);
}

// The parent is looked up once, while the child is added. Adding category 3 afterwards does not
// repair the series, so callers must add parents first.
TEST_F(PaketTabelleTest, AddObjectFindsNoParentAddedAfter) {
    m_table.AddObject(Object(9, TypSerie, 200, 3));
    m_table.AddObject(Object(3, TypKategorie, 100));
    EXPECT_EQ(At(m_table, 0).ParentNummer, 0);
}

TEST_F(PaketTabelleTest, LinkObjectTakesPictureOnlyIntoAnEmptyOneAndAlwaysTheValue) {
    PaketObject e = Entry(201, TypFigur, "Paketname", 200);
    e.SetPicture("neu.jpg");
    e.Wert = 0;
    Add(e);
    Add(Entry(202, TypFigur, "Zweite", 200));

    UnboundVitrinoObject ohneBild = Object(12, TypFigur, 201, 9);
    ohneBild.Wert = 300;
    ohneBild.Anzahl = 2;
    ohneBild.SetText("meine Notiz");
    // The object finds its entry by id 201. The empty picture is filled and Wert drops from 300 to
    // 0, since a value of 0 is copied too; name, count, note and parent stay the collector's.
    EXPECT_TRUE(m_table.LinkObject(ohneBild));
    EXPECT_EQ(ohneBild.GetPicture(), "neu.jpg");
    EXPECT_EQ(ohneBild.Wert, 0);
    EXPECT_EQ(ohneBild.GetName(), "Objekt");
    EXPECT_EQ(ohneBild.Anzahl, 2);
    EXPECT_EQ(ohneBild.GetText(), "meine Notiz");
    EXPECT_EQ(ohneBild.Parent, 9);
    EXPECT_EQ(At(m_table, 0).Neu, 0);
    EXPECT_EQ(At(m_table, 0).Extern, 12);

    UnboundVitrinoObject mitBild = Object(14, TypFigur, 201, 9);
    mitBild.SetPicture("eigenes.jpg");
    // False does not mean that no link was made: the entry's Extern still moves from 12 to 14.
    EXPECT_FALSE(m_table.LinkObject(mitBild));
    EXPECT_EQ(mitBild.GetPicture(), "eigenes.jpg");
    EXPECT_EQ(At(m_table, 0).Extern, 14);
}

TEST_F(PaketTabelleTest, LinkObjectWithoutItsEntryChangesNothing) {
    Add(Entry(201, TypFigur, "A"));
    UnboundVitrinoObject o = Object(12, TypFigur, 999);
    o.Wert = 77;
    EXPECT_FALSE(m_table.LinkObject(o));
    EXPECT_EQ(o.Wert, 77);
    EXPECT_EQ(m_table.CountNeu(), 1);
}

// Append accepts a repeated Nummer. Linking marks slot 0 only, so the second entry stays Neu.
TEST_F(PaketTabelleTest, LookupsFindTheFirstOfDuplicates) {
    Add(Entry(201, TypFigur, "erste"));
    Add(Entry(201, TypFigur, "zweite"));
    UnboundVitrinoObject o = Object(12, TypFigur, 201);
    m_table.LinkObject(o);
    EXPECT_EQ(At(m_table, 0).Neu, 0);
    EXPECT_EQ(At(m_table, 1).Neu, 1);
    PaketObject found;
    ASSERT_TRUE(m_table.FindByNummer(201, &found));
    EXPECT_EQ(found.GetName(), "erste");
}

TEST_F(PaketTabelleTest, FindByExternFollowsRewrittenSlots) {
    Add(Entry(1, TypSerie, "a"));
    Add(Entry(2, TypSerie, "b"));
    PaketObject e = At(m_table, 0);
    e.Extern = 5;
    // WriteAt picks the slot from the Dnr that ReadAt put into the entry.
    ASSERT_TRUE(m_table.WriteAt(e));
    e = At(m_table, 1);
    e.Extern = 5;
    ASSERT_TRUE(m_table.WriteAt(e));
    PaketObject found;
    ASSERT_TRUE(m_table.FindByExtern(5, &found));
    EXPECT_EQ(found.Dnr, 0);

    e = At(m_table, 0);
    e.Extern = 7;
    ASSERT_TRUE(m_table.WriteAt(e));
    // Slot 0 no longer carries 5, so the lookup has to move on to slot 1 and not return a
    // remembered position.
    ASSERT_TRUE(m_table.FindByExtern(5, &found));
    EXPECT_EQ(found.Dnr, 1);
    EXPECT_FALSE(m_table.FindByExtern(0, nullptr));
    // With two entries the valid slots are 0 and 1, so 2 is the first one out of range.
    e.Dnr = 2;
    EXPECT_FALSE(m_table.WriteAt(e)) << "the table grows by Append only";
}

TEST_F(PaketTabelleTest, NextNeuDeliversUnlinkedEntriesOfAKindWithTheirParents) {
    Add(Entry(100, TypKategorie, "K"));
    PaketObject serie = Entry(200, TypSerie, "S", 100);
    serie.Jahr = 1990;
    serie.Anzahl = 300;
    Add(serie);
    PaketObject figur = Entry(201, TypFigur, "F", 200);
    figur.Wert = 150;
    figur.SetPicture("f.jpg");
    figur.SetZubehoer("Z");
    figur.SetText("T");
    Add(figur);
    Add(Entry(202, TypVariante, "V", 200));

    UnboundVitrinoObject kategorie = Object(40, TypKategorie, 100);
    m_table.LinkObject(kategorie); // as the refresh links an existing category
    EXPECT_EQ(m_table.CountNeu(), 3);

    VitrinoObject out;
    m_table.ResetNeu();
    ASSERT_TRUE(m_table.NextNeu(TypSerie, out));
    EXPECT_EQ(out.GetName(), "S");
    EXPECT_EQ(out.id, 200);
    // The entry's ParentNummer 100 leads to the category entry, whose Extern 40 is the parent's
    // number in the collection.
    EXPECT_EQ(out.Parent, 40);
    EXPECT_EQ(out.Jahr, 1990);
    EXPECT_EQ(out.Anzahl, 300);
    EXPECT_EQ(out.Nummer, 0);
    EXPECT_FALSE(m_table.NextNeu(TypSerie, out));

    // The search for a series has already run past the figure and the variant, so the walk must be
    // reset before the next one. The kind -1 accepts any entry.
    m_table.ResetNeu();
    ASSERT_TRUE(m_table.NextNeu(-1, out));
    EXPECT_EQ(out.id, 200) << "NextNeu does not clear Neu";
    ASSERT_TRUE(m_table.NextNeu(-1, out));
    EXPECT_EQ(out.id, 201);
    EXPECT_EQ(out.SerienFigur, 1);
    EXPECT_EQ(out.Parent, 0) << "the series is not linked yet";
    EXPECT_EQ(out.Wert, 150);
    EXPECT_EQ(out.GetPicture(), "f.jpg");
    EXPECT_EQ(out.GetZubehoer(), "Z");
    EXPECT_EQ(out.GetText(), "T");
    EXPECT_EQ(out.Anzahl, 0);
    EXPECT_EQ(out.Created.GetText(), "15.12.2026");
    ASSERT_TRUE(m_table.NextNeu(-1, out));
    EXPECT_EQ(out.id, 202);
    EXPECT_EQ(out.SerienFigur, 0);
    EXPECT_FALSE(m_table.NextNeu(-1, out));
}

// ResetNeu fixes the end of the walk at one slot, so the entry appended afterwards is not
// delivered.
TEST_F(PaketTabelleTest, NextNeuStopsAtTheSlotsThereWereAtReset) {
    Add(Entry(1, TypFigur, "a"));
    m_table.ResetNeu();
    Add(Entry(2, TypFigur, "b"));
    VitrinoObject out;
    ASSERT_TRUE(m_table.NextNeu(-1, out));
    EXPECT_FALSE(m_table.NextNeu(-1, out));
}

} // namespace

/*
 * Checks the object file itself: where it lies, how it comes into being, and what adding, deleting
 * and clearing do to its fixed slots of 304 bytes. Objects are added through the fixture, and the
 * raw bytes of the file are then compared, so that a write outside the expected place shows up. An
 * object finds its slot by number or by Dnr, the slot index counted from 0.
 */
#include "support/ObjectFileFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

class ObjektDatei : public ObjectFileTest {};

TEST_F(ObjektDatei, LivesInDatenBelowTheBaseDirectory) {
    EXPECT_EQ(g_objektDatei.GetFilePath(), GetBaseDirectory() + "daten/vitrino.dat");
    EXPECT_EQ(g_objektDatei.GetRecordSize(), 304);
    EXPECT_TRUE(g_objektDatei.IsIndexMode());
}

TEST_F(ObjektDatei, TheFirstOperationCreatesTheFileAndTheFirstCategoryIsNummerOne) {
    VitrinoObject object;
    EXPECT_EQ(object.CountSlots(), 0);
    // Finding nothing is no error, yet by now the file has been created.
    EXPECT_FALSE(object.LoadNext(false));
    EXPECT_TRUE(std::filesystem::exists(m_dataFile));
    const VitrinoObject category = AddObject(TypKategorie, "Überraschungsfiguren");
    EXPECT_EQ(category.Nummer, 1);
    EXPECT_EQ(category.Dnr, 0);
    EXPECT_EQ(category.Created.GetText(), "15.12.2026");
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(ObjektDatei, DeleteByNummerClearsOnlyBelegt) {
    AddObject(TypKategorie, "K");
    const VitrinoObject series = AddObject(TypSerie, "S", 1);
    AddObject(TypFigur, "F", series.Nummer);
    const std::vector<unsigned char> before = ReadAllBytes(m_dataFile);

    VitrinoObject any;
    ASSERT_TRUE(any.Delete(series.Nummer));
    std::vector<unsigned char> expected = before;
    // Belegt is the first byte of a slot, and series number 2 lies in slot 1, which starts at 1 *
    // 304 = 304. Its other bytes stay as they were.
    expected[304] = 0;
    EXPECT_EQ(ReadAllBytes(m_dataFile), expected);
    // The number is still in the slot's bytes, but a lookup passes over a slot whose Belegt is 0.
    EXPECT_FALSE(any.LoadByNummer(series.Nummer));
    EXPECT_FALSE(any.Delete(99)) << "no such number";

    VitrinoObject figure;
    ASSERT_TRUE(figure.LoadSlot(2));
    // -1 deletes the object that was loaded, here from slot 2, whose Belegt is at 2 * 304 = 608.
    ASSERT_TRUE(figure.Delete(-1));
    EXPECT_EQ(ReadAllBytes(m_dataFile)[608], 0);
    // Slots 1 and 2 are both free now, and the lower one is taken.
    EXPECT_EQ(AddObject(TypFigur, "neu").Dnr, 1) << "the first free slot is reused";
}

TEST_F(ObjektDatei, AnUnboundObjectHasNoFile) {
    // The copy takes over the fields but not the tie to the file, so every file operation fails
    // while the name stays readable.
    UnboundVitrinoObject copy(AddObject(TypKategorie, "K"));
    EXPECT_EQ(copy.GetFile(), nullptr);
    EXPECT_FALSE(copy.Save());
    EXPECT_FALSE(copy.Add());
    EXPECT_FALSE(copy.Delete(-1));
    EXPECT_FALSE(copy.LoadByNummer(1));
    EXPECT_EQ(copy.CountSlots(), 0);
    EXPECT_EQ(copy.GetName(), "K");
}

TEST_F(ObjektDatei, ClearGivesTheDefaultsWithTodayAsCreated) {
    VitrinoObject object = AddObject(TypFigur, "F");
    object.SetPicture("x.jpg");
    object.Wert = 5;
    object.Clear();
    EXPECT_EQ(object.Typ, 0);
    EXPECT_EQ(object.Symbol, -1);
    EXPECT_EQ(object.Wert, 0);
    EXPECT_EQ(object.GetPicture(), "");
    EXPECT_EQ(object.Created.GetText(), "15.12.2026");
    object.SetPicture(std::string(40, 'p'));
    // The field has 32 bytes and the last is kept for the closing zero, so 31 of the 40 characters
    // remain.
    EXPECT_EQ(object.GetPicture().size(), 31u);
}

} // namespace
} // namespace vitrino::test

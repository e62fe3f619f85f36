// The 304-byte slot of a collection object, byte for byte.
#include "support/ObjectFileFixture.h"

#include <cstring>
#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

// The expected bytes of one field and where they start in the slot; their number is the width of
// the field.
struct FieldBytes {
    const char* field;
    std::size_t offset;
    std::vector<unsigned char> bytes;
};

// Gives a text field as stored: the characters, then zeros up to the full width. At most size - 1
// characters are copied, so a closing zero is left.
std::vector<unsigned char> Text(const char* text, std::size_t size) {
    std::vector<unsigned char> bytes(size, 0);
    std::memcpy(bytes.data(), text, std::min(std::strlen(text), size - 1));
    return bytes;
}

// The object whose bytes kSampleLayout lists; a value changed here must be changed there too. Its
// number is left unset, as Add gives it 1 in a fresh file.
VitrinoObject SampleFigure() {
    VitrinoObject object;
    object.Typ = TypVariante;
    object.Symbol = 12;
    object.SetName("Nilpferd \"Happy\" mit Schirm");
    object.id = 0x0A0B0C0D;
    object.Parent = 258;
    object.SerienFigur = 1;
    object.Same = -2;
    object.Wert = 1234;
    object.Anzahl = 3;
    object.Jahr = 1998;
    object.SetZubehoer("Schirm, gelb");
    object.SetText("Tausch gegen \xC4" "ffchen"); // Windows-1252 inside
    object.SetPicture("hp98_03.jpg");
    object.Created.Set(7, 5, 2003);
    return object;
}

// Numbers are stored low byte first: 258 is 0x0102 and gives 2, 1, 0, 0, and the year 1998 is
// 0x07CE and gives 0xCE, 0x07. The negative -2 is in two's complement. The date takes a byte each
// for day and month and two for the year. Entries must stay in the order of their offsets, since
// the test walks through them.
const std::vector<FieldBytes> kSampleLayout = {
    {"Belegt", 0, {1}},
    {"Nummer", 1, {1, 0, 0, 0}},
    {"Extern", 5, {1, 0, 0, 0}},
    {"Name", 9, Text("Nilpferd \"Happy\" mit Schirm", 40)},
    {"Typ", 49, {5, 0}},
    {"Symbol", 51, {12, 0}},
    {"id", 53, {0x0D, 0x0C, 0x0B, 0x0A}},
    {"Parent", 57, {2, 1, 0, 0}},
    {"SerienFigur", 61, {1}},
    {"Same", 62, {0xFE, 0xFF, 0xFF, 0xFF}},
    {"Wert", 66, {0xD2, 0x04, 0, 0}},
    {"Anzahl", 70, {3, 0}},
    {"Jahr", 72, {0xCE, 0x07}},
    {"Zubehoer", 74, Text("Schirm, gelb", 60)},
    {"Text", 134, Text("Tausch gegen \xC4" "ffchen", 100)},
    {"Picture", 234, Text("hp98_03.jpg", 32)},
    {"Created", 266, {7, 5, 0xD3, 0x07}},
    {"Reserve", 270, std::vector<unsigned char>(34, 0)},
};

class VitrinoObjectLayout : public ObjectFileTest {};

TEST_F(VitrinoObjectLayout, WritesEveryFieldAtItsOffset) {
    VitrinoObject object = SampleFigure();
    ASSERT_TRUE(object.Add());
    const std::vector<unsigned char> slot = ReadAllBytes(m_dataFile);
    // The file has no header: one object makes exactly one slot.
    ASSERT_EQ(slot.size(), 304u);
    std::size_t covered = 0;
    for (const FieldBytes& field : kSampleLayout) {
        const std::vector<unsigned char> actual(slot.begin() + static_cast<std::ptrdiff_t>(field.offset),
                                                slot.begin() + static_cast<std::ptrdiff_t>(field.offset + field.bytes.size()));
        EXPECT_EQ(actual, field.bytes) << field.field << " at " << field.offset;
        // covered is the end of the field before, so a gap or an overlap in the expected layout
        // fails here. Reserve starts at 270 and has 34 bytes, which ends the walk at 304.
        EXPECT_EQ(field.offset, covered) << field.field << " follows the field before it";
        covered = field.offset + field.bytes.size();
    }
    EXPECT_EQ(covered, 304u);
}

TEST_F(VitrinoObjectLayout, ReadsAHandBuiltSlot) {
    // Built from the expected bytes alone, so reading is checked without relying on the code that
    // writes.
    std::vector<unsigned char> slot(304, 0);
    for (const FieldBytes& field : kSampleLayout)
        std::copy(field.bytes.begin(), field.bytes.end(), slot.begin() + static_cast<std::ptrdiff_t>(field.offset));
    slot[270 + 5] = 0x55; // reserved bytes are carried along as they are
    WriteAllBytes(m_dataFile, slot);

    VitrinoObject object;
    ASSERT_TRUE(object.LoadByNummer(1));
    const VitrinoObject expected = SampleFigure();
    // The slot index is not among the stored bytes; it follows from where the slot lies in the
    // file.
    EXPECT_EQ(object.Dnr, 0);
    EXPECT_EQ(object.GetName(), expected.GetName());
    EXPECT_EQ(object.Typ, expected.Typ);
    EXPECT_EQ(object.Symbol, 12);
    EXPECT_EQ(object.id, expected.id);
    EXPECT_EQ(object.Parent, 258);
    EXPECT_EQ(object.SerienFigur, 1);
    EXPECT_EQ(object.Same, -2);
    EXPECT_EQ(object.Wert, 1234);
    EXPECT_EQ(object.Anzahl, 3);
    EXPECT_EQ(object.Jahr, 1998);
    EXPECT_EQ(object.GetZubehoer(), "Schirm, gelb");
    EXPECT_EQ(object.GetText(), expected.GetText());
    EXPECT_EQ(object.GetPicture(), "hp98_03.jpg");
    EXPECT_EQ(object.Created.GetText(), "07.05.2003");

    ASSERT_TRUE(object.Save());
    // The slot has 0x55 at offset 275, inside Reserve, so a save that filled the reserve with
    // zeros would fail here.
    EXPECT_EQ(ReadAllBytes(m_dataFile), slot) << "a read and a write change nothing";
}

TEST_F(VitrinoObjectLayout, DescribesItsFieldsForTheAdminList) {
    const VitrinoObject object = SampleFigure();
    CFeldAustausch fields;
    object.DescribeFields(fields);
    std::vector<std::string> names;
    for (const CFeldEintrag& entry : fields.GetEntries())
        names.push_back(entry.name);
    // One name more than the stored fields: Dnr is listed in second place although it is not in
    // the slot's bytes. The positions used below count from 0 in this list.
    EXPECT_EQ(names, (std::vector<std::string>{"Belegt", "Dnr", "Nummer", "Extern", "Name", "Typ", "Symbol", "id",
                                               "Parent", "SerienFigur", "Same", "Wert", "Anzahl", "Jahr", "Zubehoer",
                                               "Text", "Picture", "Created", "Reserve"}));
    const auto& entries = fields.GetEntries();
    // Entry 9 is SerienFigur, shown as a yes or no value, so the stored 1 becomes "true". Entry 11
    // is Wert and 17 is Created.
    EXPECT_EQ(entries[9].kind, CFeldEintrag::Flag);
    EXPECT_EQ(entries[9].text, "true");
    EXPECT_EQ(entries[11].text, "1234");
    EXPECT_EQ(entries[17].kind, CFeldEintrag::Date);
    EXPECT_EQ(entries[17].text, "07.05.2003");
    // Reserve is listed by name, but without a text for its contents.
    EXPECT_EQ(entries[18].text, "");
}

} // namespace
} // namespace vitrino::test

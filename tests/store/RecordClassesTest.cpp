/*
 * Pins the byte layout, the repair rules and the field lists of the record classes. A record's
 * Exchange works in both directions: with a buffer opened for Store it writes its fields, with a
 * buffer built over existing bytes it loads them. DescribeFields instead hands the fields to a
 * CFeldAustausch, which keeps name, kind and text for display. FieldProbe runs both through a
 * single descriptor list, and kProbeSlot is the byte image its saving and loading are compared
 * with.
 */
#include "store/CDatenPuffer.h"
#include "store/CDatensatzV1.h"
#include "store/CDatum.h"
#include "store/CFeldAustausch.h"
#include "store/CNameSatz.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Returns as many bytes as the record wrote, not capacity, so a size check on the result measures
// the record's length. The default of 64 leaves room for the 53 bytes of a CNameSatz.
std::vector<std::uint8_t> Serialise(CDatensatz& record, int capacity = 64) {
    CDatenPuffer buffer(capacity, CDatenPuffer::Store);
    record.Exchange(buffer);
    return {buffer.GetData(), buffer.GetData() + buffer.GetPosition()};
}

TEST(CNameSatz, Writes53BytesAtTheirOffsets) {
    CNameSatz record;
    record.Belegt = 1;
    record.Nummer = 0x01020304;
    record.Extern = -2;
    record.SetName("Happy Hippo");
    record.Typ = 2;
    record.Symbol = -1;
    const std::vector<std::uint8_t> bytes = Serialise(record);
    ASSERT_EQ(bytes.size(), 53u);
    EXPECT_EQ(bytes[0], 1);
    // Integers go low byte first: 0x01020304 becomes 4, 3, 2, 1, and -2 in two's complement
    // becomes FE FF FF FF.
    EXPECT_EQ(std::vector<int>(bytes.begin() + 1, bytes.begin() + 9), (std::vector<int>{4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[9])), "Happy Hippo");
    // The name field spans the 40 bytes from 9 to 48, so this is its last one; Typ and Symbol
    // follow with two bytes each.
    EXPECT_EQ(bytes[48], 0);
    EXPECT_EQ(std::vector<int>(bytes.begin() + 49, bytes.end()), (std::vector<int>{2, 0, 0xFF, 0xFF}));
}

TEST(CNameSatz, ClearGivesTheDefaultsAndSetNameKeeps39Characters) {
    CNameSatz record;
    record.Belegt = 1;
    record.Nummer = 5;
    record.Typ = 3;
    record.Symbol = 4;
    // Clear sets Symbol to -1, not to 0 like the other numbers checked here, so a cleared record
    // is not the same as a zeroed one.
    record.Clear();
    EXPECT_EQ(record.Belegt, 0);
    EXPECT_EQ(record.Nummer, 0);
    EXPECT_EQ(record.Typ, 0);
    EXPECT_EQ(record.Symbol, -1);
    EXPECT_EQ(record.GetName(), "");

    // 45 characters are cut to 39, since the 40-byte field needs one byte for the closing zero.
    const std::string longName(45, 'x');
    record.SetName(longName);
    EXPECT_EQ(record.GetName(), longName.substr(0, 39));
}

// One row: the values put into a record, whether IsValid accepts them, and what the numbers hold
// after Repair. With nameTerminated false the name field is filled without a closing zero.
struct ValidityCase {
    const char* what;
    std::int32_t belegt, nummer, externNr, typ, symbol;
    bool nameTerminated;
    bool valid;
    // after Repair
    std::int32_t belegtAfter, nummerAfter, externAfter, typAfter, symbolAfter;
};

class CNameSatzValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(CNameSatzValidity, RepairBringsEveryFieldIntoRange) {
    const ValidityCase& c = GetParam();
    CNameSatz record;
    record.Belegt = c.belegt;
    record.Nummer = c.nummer;
    record.Extern = c.externNr;
    record.Typ = c.typ;
    record.Symbol = c.symbol;
    if (!c.nameTerminated) {
        // SetName shortens what it is given, so a name without a zero can't be made through it.
        // The saved bytes are overwritten from offset 9 over the full 40 and loaded back, which
        // leaves the numbers as set above.
        std::vector<std::uint8_t> bytes = Serialise(record);
        std::memset(&bytes[9], 'A', 40);
        CDatenPuffer loaded(bytes.data(), static_cast<int>(bytes.size()));
        record.Exchange(loaded);
    }
    EXPECT_EQ(record.IsValid(), c.valid) << c.what;
    // Repair returns true for the valid row too, so its result doesn't tell whether anything was
    // changed.
    EXPECT_TRUE(record.Repair());
    EXPECT_EQ(record.Belegt, c.belegtAfter) << c.what;
    EXPECT_EQ(record.Nummer, c.nummerAfter) << c.what;
    EXPECT_EQ(record.Extern, c.externAfter) << c.what;
    EXPECT_EQ(record.Typ, c.typAfter) << c.what;
    EXPECT_EQ(record.Symbol, c.symbolAfter) << c.what;
    // An unterminated name keeps 39 of its 40 letters, the last byte giving way to the zero; in
    // the other rows the name was never set.
    EXPECT_EQ(record.GetName().size(), c.nameTerminated ? 0u : 39u) << c.what;
}

// The first row holds upper limits that still pass: one more, Extern 1'000'000 or Symbol 1000, is
// reset to -1. A Belegt of 5 or -1 becomes 1. A Nummer of -7 becomes 0, but -1 is invalid and yet
// kept, so a repaired record can still fail IsValid.
INSTANTIATE_TEST_SUITE_P(
    Fields, CNameSatzValidity,
    ::testing::Values(ValidityCase{"valid", 1, 3, 999'999, 7, 999, true, true, 1, 3, 999'999, 7, 999},
                      ValidityCase{"Belegt 5", 5, 3, 1, 0, -1, true, false, 1, 3, 1, 0, -1},
                      ValidityCase{"Belegt -1", -1, 3, 1, 0, -1, true, false, 1, 3, 1, 0, -1},
                      ValidityCase{"Nummer -1 stays", 1, -1, 1, 0, -1, true, false, 1, -1, 1, 0, -1},
                      ValidityCase{"Nummer -7", 1, -7, 1, 0, -1, true, false, 1, 0, 1, 0, -1},
                      ValidityCase{"Extern too big", 1, 1, 1'000'000, 0, -1, true, false, 1, 1, -1, 0, -1},
                      ValidityCase{"Extern -2", 1, 1, -2, 0, -1, true, false, 1, 1, -1, 0, -1},
                      ValidityCase{"Typ negative", 1, 1, 1, -3, -1, true, false, 1, 1, 1, 0, -1},
                      ValidityCase{"Symbol 1000", 1, 1, 1, 0, 1000, true, false, 1, 1, 1, 0, -1},
                      ValidityCase{"Symbol -2", 1, 1, 1, 0, -2, true, false, 1, 1, 1, 0, -1},
                      ValidityCase{"Name without zero", 1, 1, 1, 0, -1, false, false, 1, 1, 1, 0, -1}));

TEST(CFeldAustausch, DescribesFieldsAndFillsTheSameListForEveryRecord) {
    CNameSatz first;
    first.Belegt = 1;
    // Dnr is listed as unsigned, so -1 comes out as 2 to the power of 32 minus 1, which is
    // 4294967295.
    first.Dnr = -1;
    first.Nummer = 12;
    first.Extern = -1;
    first.SetName("Kategorie");
    CFeldAustausch fields(CFeldAustausch::Mode::Describe);
    first.DescribeFields(fields);

    // A reference, so the texts refilled further down show here without fetching the list again.
    const std::vector<CFeldEintrag>& entries = fields.GetEntries();
    ASSERT_EQ(entries.size(), 7u);
    const char* names[] = {"Belegt", "Dnr", "Nummer", "Extern", "Name", "Typ", "Symbol"};
    const CFeldEintrag::Kind kinds[] = {CFeldEintrag::Integer,   CFeldEintrag::UnsignedLong, CFeldEintrag::Long,
                                        CFeldEintrag::Long,      CFeldEintrag::FixedText,    CFeldEintrag::Integer,
                                        CFeldEintrag::Integer};
    const char* texts[] = {"1", "4294967295", "12", "-1", "Kategorie", "0", "-1"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, names[i]);
        EXPECT_EQ(entries[i].kind, kinds[i]) << names[i];
        EXPECT_EQ(entries[i].text, texts[i]) << names[i];
        EXPECT_EQ(entries[i].readOnly, i == 1) << names[i];
    }

    CNameSatz second;
    second.Nummer = 13;
    second.SetName("Serie");
    fields.SetMode(CFeldAustausch::Mode::Fill);
    // Fill overwrites texts by position, so the cursor goes back to the first entry before the
    // second record is described; Nummer then lands in entry 2 again and Name in entry 4.
    fields.ResetCursor();
    second.DescribeFields(fields);
    ASSERT_EQ(entries.size(), 7u) << "Fill mode adds nothing";
    EXPECT_EQ(entries[2].text, "13");
    EXPECT_EQ(entries[4].text, "Serie");
}

TEST(CFeldAustausch, ShowsFlagsAsTrueFalseOrError) {
    CFeldAustausch fields;
    fields.IntegerField(CFeldEintrag::Flag, "a", 1);
    fields.IntegerField(CFeldEintrag::Flag, "b", 0);
    fields.IntegerField(CFeldEintrag::Flag, "c", 2);
    EXPECT_EQ(fields.GetEntries()[0].text, "true");
    EXPECT_EQ(fields.GetEntries()[1].text, "false");
    EXPECT_EQ(fields.GetEntries()[2].text, "error (2)");
}

// A record whose list holds one field of each sort the descriptors know, after the CNummerSatz ones.
class FieldProbe : public CNummerSatz {
public:
    void Exchange(CDatenPuffer& buffer) override { VisitFields(*this, vitrino::FieldExchange(buffer)); }
    void DescribeFields(CFeldAustausch& fields) const override {
        VisitFields(*this, vitrino::FieldDescription(fields));
    }

    std::int32_t small = 0;
    std::int32_t hidden = 0;
    std::int32_t memoryOnly = 0;
    std::int32_t flag = 0;
    char text[4] = {};
    CDatum date;

protected:
    // Exchange passes a mutable record and DescribeFields a const one. Self takes on either type,
    // so saving, loading and listing share one order.
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        using namespace vitrino::field;
        // The inherited fields go first and fill bytes 0 to 8, so Small starts at byte 9.
        // Reordering the visits moves the bytes in the slot as well as the entries in the list.
        CNummerSatz::VisitFields(self, visit);
        visit(Int16("Small", self.small));
        visit(Padding<2>());
        // Takes four bytes in the slot but gives no list entry; MemoryOnly below is the reverse,
        // listed without bytes.
        visit(Int32("Hidden", self.hidden).Unlisted());
        visit(NotStored("MemoryOnly", self.memoryOnly, CFeldEintrag::Flag));
        visit(FlagByte("Flag", self.flag));
        visit(Bytes("Text", self.text));
        // Four bytes: day, month and a 16-bit year, low byte first, so 2003 is D3 07, or 211 + 7 *
        // 256.
        visit(PackedDate("Date", self.date));
    }
};

FieldProbe SampleProbe() {
    FieldProbe probe;
    probe.Belegt = 1;
    probe.Dnr = 6;
    probe.Nummer = 2;
    probe.Extern = 3;
    probe.small = -2;
    probe.hidden = 0x01020304;
    probe.memoryOnly = 1;
    // Neither 0 nor 1: the slot gets a 1 for it, while the list shows the 9 as an error.
    probe.flag = 9;
    std::memcpy(probe.text, "abc", 4);
    probe.date.Set(7, 5, 2003);
    return probe;
}

// clang-format off
const std::vector<std::uint8_t> kProbeSlot = {
    1, 2, 0, 0, 0, 3, 0, 0, 0, // Belegt, Nummer, Extern
    0xFE, 0xFF, 0, 0,          // Small, padding
    4, 3, 2, 1,                // Hidden
    1, 'a', 'b', 'c', 0,       // Flag, Text
    7, 5, 0xD3, 0x07};         // Date
// clang-format on

TEST(RecordFields, TheSlotHoldsTheStoredFieldsInListOrder) {
    FieldProbe probe = SampleProbe();
    EXPECT_EQ(Serialise(probe), kProbeSlot) << "no bytes for MemoryOnly, zeros for the padding";
}

TEST(RecordFields, LoadingDropsThePaddingAndLeavesTheFieldsTheSlotDoesNotHold) {
    std::vector<std::uint8_t> slot = kProbeSlot;
    // Bytes 11 and 12 are the padding. The record has no member to keep them in, so the save at
    // the end writes zeros again.
    slot[11] = slot[12] = 0x55;
    FieldProbe probe;
    // These two have no bytes in the slot, so values set before the load have to come through it
    // unchanged.
    probe.Dnr = 6;
    probe.memoryOnly = 1;
    CDatenPuffer loaded(slot.data(), static_cast<int>(slot.size()));
    probe.Exchange(loaded);
    EXPECT_EQ(loaded.GetPosition(), static_cast<int>(kProbeSlot.size()));
    EXPECT_EQ(probe.Dnr, 6);
    EXPECT_EQ(probe.memoryOnly, 1);
    EXPECT_EQ(probe.small, -2);
    EXPECT_EQ(probe.hidden, 0x01020304);
    EXPECT_EQ(probe.flag, 1);
    EXPECT_STREQ(probe.text, "abc");
    EXPECT_EQ(probe.date.GetText(), "07.05.2003");
    EXPECT_EQ(Serialise(probe), kProbeSlot);
}

TEST(RecordFields, TheFieldListShowsTheListedFieldsInListOrder) {
    const FieldProbe probe = SampleProbe();
    CFeldAustausch fields;
    probe.DescribeFields(fields);
    struct Expected {
        const char* name;
        CFeldEintrag::Kind kind;
        const char* text;
        bool readOnly;
    };
    // Nine entries: four from CNummerSatz and five of the seven visits FieldProbe adds.
    const std::vector<Expected> expected = {
        {"Belegt", CFeldEintrag::Integer, "1", false},    {"Dnr", CFeldEintrag::UnsignedLong, "6", true},
        {"Nummer", CFeldEintrag::Long, "2", false},       {"Extern", CFeldEintrag::Long, "3", false},
        {"Small", CFeldEintrag::Integer, "-2", false},    {"MemoryOnly", CFeldEintrag::Flag, "true", false},
        {"Flag", CFeldEintrag::Flag, "error (9)", false}, {"Text", CFeldEintrag::FixedText, "abc", false},
        {"Date", CFeldEintrag::Date, "07.05.2003", false}};
    const std::vector<CFeldEintrag>& entries = fields.GetEntries();
    ASSERT_EQ(entries.size(), expected.size()) << "Hidden and the padding are not listed";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].kind, expected[i].kind) << expected[i].name;
        EXPECT_EQ(entries[i].text, expected[i].text) << expected[i].name;
        EXPECT_EQ(entries[i].readOnly, expected[i].readOnly) << expected[i].name;
    }
}

// Unlike FieldProbe, whose slot has no bytes for Dnr, this record stores it: byte 0 is Belegt, 1
// to 3 are padding and 4 to 7 hold Dnr, so 42 replaces the 3 set beforehand.
TEST(CDatensatzV1, TakesItsSlotNumberFromTheStoredBytes) {
    const std::uint8_t slot[8] = {1, 0xAA, 0xBB, 0xCC, 42, 0, 0, 0};
    CDatensatzV1 record;
    record.Dnr = 3; // what the container set from the slot position
    CDatenPuffer loaded(slot, 8);
    record.Exchange(loaded);
    EXPECT_EQ(record.Belegt, 1);
    EXPECT_EQ(record.Dnr, 42);

    EXPECT_EQ(Serialise(record), (std::vector<std::uint8_t>{1, 0, 0, 0, 42, 0, 0, 0})) << "padding is written as 0";
}

} // namespace

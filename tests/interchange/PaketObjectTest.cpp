// The table slot of a package entry and its field list.
#include "PaketEntry.h"
#include "store/CDatenPuffer.h"
#include "store/CFeldAustausch.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vitrino::test {
namespace {

// Most numbers exceed 255, so that a wrong byte order or a field that is too narrow shows up in
// the slot.
PaketObject SampleEntry() {
    PaketObject entry = Entry(301, 2, "Happy Hippo", 300);
    entry.Belegt = 1;
    entry.Extern = 17;
    entry.SetPicture("hp.jpg");
    entry.SetZubehoer("Schirm");
    entry.SetText("Tausch");
    entry.Jahr = 1998;
    entry.Anzahl = 1000;
    entry.Wert = 1234;
    entry.Neu = 0;
    return entry;
}

// Exchange() serves both directions and the buffer decides which, so the entry cannot be const.
// Only the bytes up to the buffer's position are returned, not all 512.
std::vector<std::uint8_t> Slot(PaketObject& entry) {
    CDatenPuffer buffer(512, CDatenPuffer::Store);
    entry.Exchange(buffer);
    return {buffer.GetData(), buffer.GetData() + buffer.GetPosition()};
}

// The offsets follow from the field sizes: 53 bytes of name record, 4 for the parent (57), 32 for
// the picture (89), 60 for the accessories (149), 100 for the text (249), then 2 + 2 + 4 + 1 up to
// 258.
TEST(PaketObject, KeepsItsFieldsAfterTheNameRecordInTheTableSlot) {
    PaketObject entry = SampleEntry();
    const std::vector<std::uint8_t> slot = Slot(entry);
    ASSERT_EQ(slot.size(), 258u);
    // Widened to int so that a failure prints numbers instead of characters.
    const auto at = [&slot](std::size_t offset, std::size_t size) {
        return std::vector<int>(slot.begin() + static_cast<std::ptrdiff_t>(offset),
                                slot.begin() + static_cast<std::ptrdiff_t>(offset + size));
    };
    // 300 is 0x012C, stored low byte first.
    EXPECT_EQ(at(53, 4), (std::vector<int>{0x2C, 0x01, 0, 0})) << "ParentNummer";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&slot[57])), "hp.jpg");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&slot[89])), "Schirm");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&slot[149])), "Tausch");
    EXPECT_EQ(at(249, 2), (std::vector<int>{0xCE, 0x07})) << "Jahr";
    EXPECT_EQ(at(251, 2), (std::vector<int>{0xE8, 0x03})) << "Anzahl";
    EXPECT_EQ(at(253, 4), (std::vector<int>{0xD2, 0x04, 0, 0})) << "Wert";
    EXPECT_EQ(at(257, 1), (std::vector<int>{0})) << "Neu";

    PaketObject loaded;
    CDatenPuffer buffer(slot.data(), static_cast<int>(slot.size()));
    loaded.Exchange(buffer);
    EXPECT_EQ(loaded.ParentNummer, 300);
    EXPECT_EQ(loaded.GetPicture(), "hp.jpg");
    EXPECT_EQ(loaded.GetZubehoer(), "Schirm");
    EXPECT_EQ(loaded.GetText(), "Tausch");
    EXPECT_EQ(loaded.Anzahl, 1000);
    EXPECT_EQ(loaded.Neu, 0);
    // Storing the loaded entry again also covers the fields not compared one by one.
    EXPECT_EQ(Slot(loaded), slot);
}

// The parent, picture, texts and values are part of the slot but must not appear in this list.
TEST(PaketObject, ListsOnlyTheFieldsOfTheNameRecord) {
    const PaketObject entry = SampleEntry();
    CFeldAustausch fields;
    entry.DescribeFields(fields);
    std::vector<std::string> names;
    for (const CFeldEintrag& field : fields.GetEntries())
        names.push_back(field.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Belegt", "Dnr", "Nummer", "Extern", "Name", "Typ", "Symbol"}));
}

} // namespace
} // namespace vitrino::test

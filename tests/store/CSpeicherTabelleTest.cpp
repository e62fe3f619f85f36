/*
 * Checks the in-memory record table: slots of one fixed size, a pass over the used ones, and
 * searches by number. Append puts a record at the end and stores its slot in Dnr, which WriteAt
 * later uses as the target. The table itself keeps the position of a pass, so Next and Stop depend
 * on the calls before them.
 */
#include "store/CNameSatz.h"
#include "store/CSpeicherTabelle.h"

#include <gtest/gtest.h>

namespace {

CNameSatz Named(std::int32_t nummer, std::int32_t externNr, const char* name) {
    CNameSatz record;
    record.Nummer = nummer;
    record.Extern = externNr;
    record.SetName(name);
    return record;
}

TEST(CSpeicherTabelle, TheFirstRecordFixesTheSlotSize) {
    CSpeicherTabelle table;
    EXPECT_EQ(table.GetCount(), 0);
    CNameSatz name = Named(1, 1, "a");
    ASSERT_TRUE(table.Append(name));
    CNummerSatz head;
    head.Nummer = 2;
    ASSERT_TRUE(table.Append(head));
    // Belegt, Nummer and Extern take 9 bytes, the name 40, Typ and Symbol 2 each, together 53. The
    // other record type appended second does not change this.
    EXPECT_EQ(table.GetRecordSize(), 53);
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(head.Dnr, 1);

    table.Clear();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.GetRecordSize(), 53) << "clearing keeps the size";
}

TEST(CSpeicherTabelle, NextDeliversUsedSlotsAndStopStartsOver) {
    CSpeicherTabelle table;
    CNameSatz records[] = {Named(1, 10, "a"), Named(2, 20, "b"), Named(3, 30, "c")};
    // By reference, so that the Dnr set by Append stays in the array and the later WriteAt hits
    // slot 1.
    for (CNameSatz& record : records)
        table.Append(record);
    records[1].Belegt = 0;
    table.WriteAt(records[1]);

    CNameSatz record;
    std::vector<std::string> names;
    while (table.Next(record))
        names.push_back(record.GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "c"}));

    // The finished pass has rewound itself, so this delivers "a" again. After Stop one call
    // returns false, and the following one begins at slot 0.
    ASSERT_TRUE(table.Next(record));
    table.Stop();
    EXPECT_FALSE(table.Next(record));
    ASSERT_TRUE(table.Next(record));
    EXPECT_EQ(record.GetName(), "a");
}

TEST(CSpeicherTabelle, FindsByEitherNumberAmongUsedSlots) {
    CSpeicherTabelle table;
    CNameSatz records[] = {Named(1, 10, "a"), Named(2, 20, "b"), Named(2, 30, "c")};
    for (CNameSatz& record : records)
        table.Append(record);
    CNameSatz found;
    ASSERT_TRUE(table.FindByNummer(2, &found));
    EXPECT_EQ(found.GetName(), "b");
    ASSERT_TRUE(table.Find(2, 30, &found));
    EXPECT_EQ(found.GetName(), "c");
    EXPECT_TRUE(table.FindByExtern(10, nullptr));
    // Nummer 1 and Extern 20 both exist, but in different records; Find wants both in the same
    // one.
    EXPECT_FALSE(table.Find(1, 20, nullptr));
    EXPECT_FALSE(table.ReadAt(found, 3));
}

TEST(CSpeicherTabelle, WriteAtGrowsTheTableWithFreeSlots) {
    CSpeicherTabelle table;
    CNameSatz record = Named(5, 5, "weit");
    record.Belegt = 1;
    record.Dnr = 4;
    ASSERT_TRUE(table.WriteAt(record));
    EXPECT_EQ(table.GetCount(), 5);
    CNameSatz first;
    ASSERT_TRUE(table.ReadAt(first, 0));
    EXPECT_EQ(first.Belegt, 0);
    ASSERT_TRUE(table.FindByNummer(5, &first));
    EXPECT_EQ(first.Dnr, 4);
}

} // namespace

/*
 * Checks that number lookups return the lowest used slot holding a value, and that they stay right
 * while slots are appended, freed, renumbered or cleared. Each write through WriteAt has to update
 * the lookup for the old value as well as the new one. The records carry their slot in Dnr, so a
 * record just found can be changed and written back to its place.
 */
#include "store/CNummernTabelle.h"
#include "store/CNummerSatz.h"

#include <gtest/gtest.h>

namespace {

class CNummernTabelleNumbers : public ::testing::TestWithParam<std::int32_t> {};

// Small numbers and the far ones (above the numbering limit, or -1) are indexed differently.
TEST_P(CNummernTabelleNumbers, FindTheFirstUsedHolderOfADuplicateNummer) {
    const std::int32_t four = GetParam();
    CNummernTabelle table;
    CNummerSatz record;
    for (const std::int32_t nummer : {four, 9, four, four}) {
        record.Nummer = nummer;
        ASSERT_TRUE(table.Append(record));
    }
    CNummerSatz found;
    ASSERT_TRUE(table.FindByNummer(four, &found));
    EXPECT_EQ(found.Dnr, 0);
    // The third argument is the slot where the search begins, so the holder in slot 0 is passed
    // over and slot 2 is next.
    ASSERT_TRUE(table.FindByNummer(four, &found, 1));
    EXPECT_EQ(found.Dnr, 2);

    found.Dnr = 0;
    found.Belegt = 0;
    ASSERT_TRUE(table.WriteAt(found));
    ASSERT_TRUE(table.FindByNummer(four, &found));
    EXPECT_EQ(found.Dnr, 2);
    found.Nummer = 9; // a used slot that changes its number
    ASSERT_TRUE(table.WriteAt(found));
    ASSERT_TRUE(table.FindByNummer(four, &found));
    EXPECT_EQ(found.Dnr, 3);
    // Slot 2 now holds 9 too, but slot 1 held it before and is lower, so it remains the answer.
    ASSERT_TRUE(table.FindByNummer(9, &found));
    EXPECT_EQ(found.Dnr, 1);

    // Writing beyond the end leaves free slots between.
    record.Dnr = 6;
    record.Nummer = 0;
    ASSERT_TRUE(table.WriteAt(record));
    // Slots 4 and 5 are the gap. They must not count as holders of 0, so the answer is slot 6.
    ASSERT_TRUE(table.FindByNummer(0, &found));
    EXPECT_EQ(found.Dnr, 6);
    table.Clear();
    EXPECT_FALSE(table.FindByNummer(9, nullptr));
    EXPECT_FALSE(table.FindByNummer(four, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Numbers, CNummernTabelleNumbers, ::testing::Values(4, 30'000'001, -1));

// The "Extern" lookup sees used slots only and follows rewrites; a table without it finds nothing.
TEST(CNummernTabelle, FindByExternFollowsWritesAndFrees) {
    CNummernTabelle table(CNummernTabelle::Lookup::ByNummerAndExtern);
    CNummernTabelle withoutExtern;
    CNummerSatz record;
    for (const std::int32_t externNr : {70'000'000, 5, 70'000'000}) {
        record.Nummer = 1;
        record.Extern = externNr;
        ASSERT_TRUE(table.Append(record));
        ASSERT_TRUE(withoutExtern.Append(record));
    }
    CNummerSatz found;
    ASSERT_TRUE(table.FindByExtern(70'000'000, &found));
    EXPECT_EQ(found.Dnr, 0);
    EXPECT_FALSE(withoutExtern.FindByExtern(70'000'000, nullptr));

    found.Belegt = 0;
    ASSERT_TRUE(table.WriteAt(found));
    ASSERT_TRUE(table.FindByExtern(70'000'000, &found));
    EXPECT_EQ(found.Dnr, 2);
    // Slot 2 was the last used holder of 70000000, so that number must vanish from the lookup. For
    // 5 the lower slot 1 wins over the newly written slot 2.
    found.Extern = 5;
    ASSERT_TRUE(table.WriteAt(found));
    EXPECT_FALSE(table.FindByExtern(70'000'000, nullptr));
    ASSERT_TRUE(table.FindByExtern(5, &found));
    EXPECT_EQ(found.Dnr, 1);
    ASSERT_TRUE(table.FindByNummer(1, &found));
    EXPECT_EQ(found.Dnr, 1) << "the freed slot 0 no longer counts";
}

} // namespace

#include "TallyFixture.h"

#include "model/ObjektKopien.h"
#include "store/CSpeicherTabelle.h"

#include <gtest/gtest.h>
#include <random>

namespace vitrino::test {
namespace {

UnboundVitrinoObject Copy(std::int32_t nummer, std::int32_t jahr, std::int32_t anzahl) {
    UnboundVitrinoObject object;
    object.Belegt = 1;
    object.Nummer = nummer;
    object.Jahr = jahr;
    object.Anzahl = anzahl;
    object.SetName("Serie " + std::to_string(nummer));
    return object;
}

TEST(ObjektKopien, PutCopyReplacesTheEntryOfTheSameNummerOnlyWhenAsked) {
    FixedClock clock{{1, 2, 2026}};
    CNummernTabelle table;
    UnboundVitrinoObject object = Copy(5, 2000, 1);
    ASSERT_TRUE(PutCopy(table, object, true));
    object.SetText("geändert");
    ASSERT_TRUE(PutCopy(table, object, true));
    EXPECT_EQ(table.GetCount(), 1);
    ASSERT_TRUE(PutCopy(table, object, false));
    EXPECT_EQ(table.GetCount(), 2);

    UnboundVitrinoObject found;
    ASSERT_TRUE(FindCopy(table, 5, &found));
    EXPECT_EQ(found.GetText(), "geändert");
    EXPECT_EQ(found.Created.GetText(), "01.02.2026");
    EXPECT_TRUE(FindCopy(table, 5, nullptr));
    EXPECT_FALSE(FindCopy(table, 6, nullptr));
}

// The pairwise exchange on the slots themselves, step by step.
void ExchangeSortSlots(CSpeicherTabelle& table) {
    UnboundVitrinoObject a;
    UnboundVitrinoObject b;
    for (int i = 0; i < table.GetCount(); ++i) {
        for (int j = i + 1; j < table.GetCount(); ++j) {
            ASSERT_TRUE(table.ReadAt(a, i));
            ASSERT_TRUE(table.ReadAt(b, j));
            if (b.Jahr < a.Jahr || (b.Jahr == a.Jahr && b.Anzahl < a.Anzahl)) {
                std::swap(a.Dnr, b.Dnr);
                table.WriteAt(a);
                table.WriteAt(b);
            }
        }
    }
}

TEST(ObjektKopien, SortByYearAndNumberLeavesEqualKeysWhereThePairwiseExchangeLeavesThem) {
    FixedClock clock{{1, 2, 2026}};
    std::mt19937 random(7);
    CNummernTabelle sorted;
    CSpeicherTabelle reference;
    for (int nummer = 1; nummer <= 60; ++nummer) {
        UnboundVitrinoObject object = Copy(nummer, 1990 + int(random() % 4), int(random() % 3));
        object.Belegt = random() % 5 == 0 ? 0 : 1; // free slots take part too
        object.Dnr = nummer - 1;
        sorted.WriteAt(object);
        reference.WriteAt(object);
    }
    SortByYearAndNumber(sorted);
    ExchangeSortSlots(reference);
    ASSERT_EQ(sorted.GetCount(), reference.GetCount());
    const auto size = static_cast<std::size_t>(reference.GetCount() * reference.GetRecordSize());
    EXPECT_TRUE(std::equal(sorted.GetData(), sorted.GetData() + size, reference.GetData()));

    // The index follows the moved slots.
    UnboundVitrinoObject found;
    for (int slot = 0; slot < sorted.GetCount(); ++slot) {
        ASSERT_TRUE(sorted.ReadAt(found, slot));
        if (found.Belegt == 1) {
            UnboundVitrinoObject again;
            ASSERT_TRUE(FindCopy(sorted, found.Nummer, &again));
            EXPECT_EQ(again.Dnr, slot);
        }
    }
}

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
    ASSERT_TRUE(table.FindByNummer(9, &found));
    EXPECT_EQ(found.Dnr, 1);

    // Writing beyond the end leaves free slots between.
    record.Dnr = 6;
    record.Nummer = 0;
    ASSERT_TRUE(table.WriteAt(record));
    ASSERT_TRUE(table.FindByNummer(0, &found));
    EXPECT_EQ(found.Dnr, 6);
    table.Clear();
    EXPECT_FALSE(table.FindByNummer(9, nullptr));
    EXPECT_FALSE(table.FindByNummer(four, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Numbers, CNummernTabelleNumbers, ::testing::Values(4, 30'000'001, -1));

} // namespace
} // namespace vitrino::test

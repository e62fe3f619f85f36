#include "support/TallyFixture.h"

#include "model/ObjektKopien.h"
#include "store/CSpeicherTabelle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <vector>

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

// Keys drawn from few years and numbers (many equal) and from a shuffled range (all different).
class SortByYearAndNumberTest : public ::testing::TestWithParam<bool> {};

TEST_P(SortByYearAndNumberTest, LeavesEqualKeysWhereThePairwiseExchangeLeavesThem) {
    const bool equalKeys = GetParam();
    FixedClock clock{{1, 2, 2026}};
    std::mt19937 random(7);
    std::vector<int> distinct(60);
    std::iota(distinct.begin(), distinct.end(), 0);
    std::shuffle(distinct.begin(), distinct.end(), random);
    CNummernTabelle sorted;
    CSpeicherTabelle reference;
    for (int nummer = 1; nummer <= 60; ++nummer) {
        const int key = distinct[static_cast<std::size_t>(nummer - 1)];
        UnboundVitrinoObject object = equalKeys ? Copy(nummer, 1990 + int(random() % 4), int(random() % 3))
                                                : Copy(nummer, 1990 + key / 7, key % 7);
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

INSTANTIATE_TEST_SUITE_P(Keys, SortByYearAndNumberTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ManyEqual" : "AllDifferent"; });

} // namespace
} // namespace vitrino::test

/*
 * Checks tables that hold copies of objects: storing and finding a copy by its number, and sorting
 * by year and then by number. The sort must give the very order that a plain pairwise exchange
 * gives, including where equal keys end up, so the tests carry out that exchange themselves and
 * compare. One test compares whole tables byte for byte and then looks copies up through the
 * index; another compares just the order computed from the keys, over many lengths and value
 * ranges.
 */
#include "support/TallyFixture.h"

#include "model/ObjektKopien.h"
#include "store/CSpeicherTabelle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace vitrino::test {
namespace {

// Builds an occupied object that belongs to no file. Anzahl is the number of the series within its
// year and serves as the second sort key.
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
    // The clock must be set before the first object is made, since a new object takes today's date
    // as Created.
    FixedClock clock{{1, 2, 2026}};
    CNummernTabelle table;
    UnboundVitrinoObject object = Copy(5, 2000, 1);
    ASSERT_TRUE(PutCopy(table, object, true));
    object.SetText("geändert");
    ASSERT_TRUE(PutCopy(table, object, true));
    EXPECT_EQ(table.GetCount(), 1);
    // Without the request to replace, a second entry of number 5 is added beside the first.
    ASSERT_TRUE(PutCopy(table, object, false));
    EXPECT_EQ(table.GetCount(), 2);

    UnboundVitrinoObject found;
    ASSERT_TRUE(FindCopy(table, 5, &found));
    EXPECT_EQ(found.GetText(), "geändert");
    EXPECT_EQ(found.Created.GetText(), "01.02.2026");
    // Without a target the call just tells whether the number is there.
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
            // Strictly smaller, so equal keys are not exchanged with each other. They can still
            // change order: with keys 2a, 2b, 1 the first round swaps 2a with 1 and leaves 1, 2b,
            // 2a. A stable sort would give 1, 2a, 2b and fail these tests.
            if (b.Jahr < a.Jahr || (b.Jahr == a.Jahr && b.Anzahl < a.Anzahl)) {
                // WriteAt puts a record into the slot named by its Dnr, so swapping the two Dnr
                // values and writing both back exchanges the records.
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
    // A fixed seed gives the same sequence of random numbers on every run.
    std::mt19937 random(7);
    std::vector<int> distinct(60);
    std::iota(distinct.begin(), distinct.end(), 0);
    std::shuffle(distinct.begin(), distinct.end(), random);
    CNummernTabelle sorted;
    CSpeicherTabelle reference;
    for (int nummer = 1; nummer <= 60; ++nummer) {
        const int key = distinct[static_cast<std::size_t>(nummer - 1)];
        // Equal keys come from 4 years times 3 numbers, at most 12 pairs for 60 objects. The other
        // branch splits a unique key from 0 to 59 by 7, so each pair occurs once: 59 becomes year
        // 1998, number 3.
        UnboundVitrinoObject object = equalKeys ? Copy(nummer, 1990 + int(random() % 4), int(random() % 3))
                                                : Copy(nummer, 1990 + key / 7, key % 7);
        object.Belegt = random() % 5 == 0 ? 0 : 1; // free slots take part too
        // Slots count from 0 and numbers from 1. Each write goes to the slot just past the end and
        // so lengthens both tables alike.
        object.Dnr = nummer - 1;
        sorted.WriteAt(object);
        reference.WriteAt(object);
    }
    SortByYearAndNumber(sorted);
    ExchangeSortSlots(reference);
    ASSERT_EQ(sorted.GetCount(), reference.GetCount());
    const auto size = static_cast<std::size_t>(reference.GetCount() * reference.GetRecordSize());
    // Comparing the raw records also catches a slot that was moved without its Dnr, free slots and
    // equal keys included.
    EXPECT_TRUE(std::equal(sorted.GetData(), sorted.GetData() + size, reference.GetData()));

    // The index follows the moved slots.
    UnboundVitrinoObject found;
    for (int slot = 0; slot < sorted.GetCount(); ++slot) {
        ASSERT_TRUE(sorted.ReadAt(found, slot));
        // Free slots are left out here, as they are not expected to be found by number.
        if (found.Belegt == 1) {
            UnboundVitrinoObject again;
            ASSERT_TRUE(FindCopy(sorted, found.Nummer, &again));
            EXPECT_EQ(again.Dnr, slot);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SortByYearAndNumberTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ManyEqual" : "AllDifferent"; });

// The order of the keys against the pairwise exchange itself, for lengths around the scan's blocks
// and for keys within and beyond the 16 bits of their fields.
struct KeyRange {
    const char* label;
    std::int32_t low;
    std::int32_t high;
};

class YearAndNumberOrderTest : public ::testing::TestWithParam<KeyRange> {};

TEST_P(YearAndNumberOrderTest, IsThePairwiseExchangesOrder) {
    const KeyRange range = GetParam();
    std::mt19937 random(11);
    // Both ends are included, so 0 to 3 gives 4 values and 16 pairs; from 17 keys on, some must be
    // equal.
    std::uniform_int_distribution<std::int32_t> value(range.low, range.high);
    for (const std::size_t size : {0u, 1u, 7u, 8u, 9u, 17u, 100u, 333u}) {
        SCOPED_TRACE(size);
        std::vector<JahrUndNummer> keys(size);
        for (JahrUndNummer& key : keys)
            key = {value(random), value(random)};
        // Holds positions in keys, not keys: expected[i] is the position of the key that comes
        // i-th. The keys themselves stay where they are, which lets equal ones be told apart.
        std::vector<std::size_t> expected(size);
        std::iota(expected.begin(), expected.end(), std::size_t{0});
        const auto smaller = [&keys](std::size_t a, std::size_t b) {
            return std::tie(keys[a].jahr, keys[a].nummer) < std::tie(keys[b].jahr, keys[b].nummer);
        };
        // The same exchange as on the slots, done on positions. Keys (2,0), (2,0), (1,0) start as
        // 0, 1, 2 and end as 2, 1, 0, with the two equal keys reversed.
        for (std::size_t i = 0; i < size; ++i)
            for (std::size_t j = i + 1; j < size; ++j)
                if (smaller(expected[j], expected[i]))
                    std::swap(expected[i], expected[j]);
        EXPECT_EQ(YearAndNumberOrder(keys), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, YearAndNumberOrderTest,
                         ::testing::Values(KeyRange{"FewValues", 0, 3},
                                           KeyRange{"SixteenBitsEdges", -32'768, -32'765},
                                           KeyRange{"SixteenBitsTop", 32'764, 32'767},
                                           KeyRange{"BeyondSixteenBits", 70'000, 70'003},
                                           KeyRange{"ThirtyTwoBitsEdges",
                                                    std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::min() + 2}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace vitrino::test

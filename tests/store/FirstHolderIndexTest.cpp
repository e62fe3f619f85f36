#include "store/FirstHolderIndex.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace vitrino {
namespace {

using Slots = std::vector<std::optional<std::int32_t>>;

int LinearFirstHolder(const Slots& slots, std::int32_t value, int fromSlot) {
    for (int slot = std::max(fromSlot, 0); slot < static_cast<int>(slots.size()); ++slot)
        if (slots[static_cast<std::size_t>(slot)] == value)
            return slot;
    return -1;
}

class FirstHolderIndexLimits : public ::testing::TestWithParam<std::int32_t> {};

// A random workload of appends, writes beyond the end, rewrites, frees and lookups from any slot,
// compared with a linear scan. Few values, so most are held many times; some are far beyond the
// dense range or negative, so both kinds of storage are exercised (and the map alone, without one).
TEST_P(FirstHolderIndexLimits, AnswersLikeALinearScan) {
    const std::int32_t values[] = {
        0, 1, 2, 3, 7, 40, FirstHolderIndex::kDenseLimit - 1, FirstHolderIndex::kDenseLimit, 30'000'001, -1};
    FirstHolderIndex index(GetParam());
    Slots model;
    std::mt19937 random(11);
    auto anyValue = [&] { return values[random() % std::size(values)]; };
    for (int step = 0; step < 30'000; ++step) {
        std::optional<std::int32_t> value = anyValue();
        const unsigned kind = random() % 8;
        if (kind == 0)
            value.reset();
        int slot = model.empty() ? 0 : static_cast<int>(random() % model.size());
        if (kind == 1 || model.empty())
            slot = static_cast<int>(model.size());
        else if (kind == 2)
            slot = static_cast<int>(model.size() + random() % 3);
        index.Set(slot, value);
        if (slot >= static_cast<int>(model.size()))
            model.resize(static_cast<std::size_t>(slot) + 1);
        model[static_cast<std::size_t>(slot)] = value;
        ASSERT_EQ(index.Count(), static_cast<int>(model.size()));

        const std::int32_t probe = random() % 5 == 0 ? 5 : anyValue(); // 5 is never held
        const int from = static_cast<int>(random() % (model.size() + 2)) - 1;
        ASSERT_EQ(index.FirstHolder(probe, from), LinearFirstHolder(model, probe, from))
            << "value " << probe << " from slot " << from << " at step " << step;
        if (step % 10'000 == 9'999) {
            index.Clear();
            model.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DenseAndSparse, FirstHolderIndexLimits,
                         ::testing::Values(FirstHolderIndex::kDenseLimit, 0));

// Reserve takes the memory of the Set that follows but changes no answer, also when the Set never
// comes (a slot write that failed after it).
TEST(FirstHolderIndex, ReserveChangesNoAnswer) {
    FirstHolderIndex index;
    index.Set(0, 30'000'001);
    index.Set(1, 4);
    index.Reserve(2, 30'000'001);
    index.Reserve(3, 4);
    index.Reserve(1, 8);
    index.Reserve(0, std::nullopt);
    EXPECT_EQ(index.Count(), 2);
    EXPECT_EQ(index.FirstHolder(30'000'001), 0);
    EXPECT_EQ(index.FirstHolder(30'000'001, 1), -1);
    EXPECT_EQ(index.FirstHolder(4), 1);
    EXPECT_EQ(index.FirstHolder(4, 2), -1);
    EXPECT_EQ(index.FirstHolder(8), -1);

    index.Set(2, 4);
    index.Set(0, std::nullopt);
    EXPECT_EQ(index.FirstHolder(4, 2), 2);
    EXPECT_EQ(index.FirstHolder(30'000'001), -1);
}

} // namespace
} // namespace vitrino

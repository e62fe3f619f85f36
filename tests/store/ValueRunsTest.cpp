/*
 * Checks ValueRuns against a plain vector that takes the same 20,000 random steps, about two
 * additions to one removal, and is searched value by value for the answer.
 */
#include "store/ValueRuns.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace vitrino {
namespace {

TEST(ValueRuns, FindsTheSmallestAbsentValueLikeTheWalk) {
    ValueRuns runs;
    std::vector<std::int32_t> model;
    std::mt19937 random(5);
    for (int step = 0; step < 20'000; ++step) {
        const auto value = static_cast<std::int32_t>(random() % 200) - 5;
        if (model.empty() || random() % 3 != 0) {
            runs.Add(value);
            model.push_back(value);
        } else {
            // Values repeat, so removing one copy must leave the value present while another
            // remains.
            const auto at = model.begin() + static_cast<std::ptrdiff_t>(random() % model.size());
            runs.Remove(*at);
            model.erase(at);
        }
        // Starts range from -8 to 201, past both ends of the stored -5 to 194.
        const auto wanted = static_cast<std::int32_t>(random() % 210) - 8;
        std::int32_t expected = wanted;
        while (std::find(model.begin(), model.end(), expected) != model.end())
            ++expected;
        ASSERT_EQ(runs.SmallestAbsentFrom(wanted), expected);
    }
}

} // namespace
} // namespace vitrino

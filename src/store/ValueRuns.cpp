/*
 * Counts each value and keeps the distinct ones as runs that neither overlap nor touch. Add and
 * Remove change the runs just when a count leaves or reaches zero, and since neighbours are
 * joined, the first gap after a value lies right behind its run.
 */
#include "ValueRuns.h"

#include <iterator>

namespace vitrino {

void ValueRuns::Add(std::int32_t value) {
    if (++m_counts[value] == 1)
        Insert(value);
}

void ValueRuns::Remove(std::int32_t value) {
    const auto found = m_counts.find(value);
    if (found == m_counts.end())
        return;
    if (--found->second == 0) {
        m_counts.erase(found);
        Erase(value);
    }
}

void ValueRuns::Clear() {
    m_counts.clear();
    m_runs.clear();
}

std::int32_t ValueRuns::SmallestAbsentFrom(std::int32_t value) const {
    auto run = m_runs.upper_bound(value);
    if (run == m_runs.begin())
        return value;
    --run;
    // With the runs 3-5 and 8-9, asking from 4 gives 6; asking from 6 gives 6 itself, as the run
    // before it ends at 5.
    return run->second >= value ? static_cast<std::int32_t>(run->second + 1) : value;
}

void ValueRuns::Insert(std::int64_t value) {
    auto next = m_runs.upper_bound(value);
    const bool joinsPrevious = next != m_runs.begin() && std::prev(next)->second + 1 == value;
    const bool joinsNext = next != m_runs.end() && next->first == value + 1;
    if (joinsPrevious && joinsNext) {
        std::prev(next)->second = next->second;
        m_runs.erase(next);
    } else if (joinsPrevious) {
        std::prev(next)->second = value;
    } else if (joinsNext) {
        const std::int64_t last = next->second;
        m_runs.erase(next);
        m_runs.emplace(value, last);
    } else {
        m_runs.emplace(value, value);
    }
}

// The value must be in a run: taking 5 out of 3-8 leaves 3-4 and 6-8.
void ValueRuns::Erase(std::int64_t value) {
    auto run = std::prev(m_runs.upper_bound(value));
    const std::int64_t first = run->first;
    const std::int64_t last = run->second;
    m_runs.erase(run);
    if (first < value)
        m_runs.emplace(first, value - 1);
    if (value < last)
        m_runs.emplace(value + 1, last);
}

} // namespace vitrino

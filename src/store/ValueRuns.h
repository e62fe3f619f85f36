#pragma once

#include <cstdint>
#include <map>

namespace vitrino {

// A multiset of integers kept as runs of consecutive distinct values, so that "the smallest value
// >= x that is not held" is answered in logarithmic time however long the run after x is.
class ValueRuns {
public:
    void Add(std::int32_t value);
    void Remove(std::int32_t value);
    void Clear();
    std::int32_t SmallestAbsentFrom(std::int32_t value) const;

private:
    void Insert(std::int64_t value);
    void Erase(std::int64_t value);

    std::map<std::int32_t, int> m_counts;
    std::map<std::int64_t, std::int64_t> m_runs; // first value -> last value, both held
};

} // namespace vitrino

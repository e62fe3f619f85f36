/*
 * Merges the slot writes of a group into one before and one after image: the first write to a slot
 * fixes its old bytes, and each later one is laid over the after image built so far.
 */
#include "SlotImages.h"

#include <algorithm>

namespace vitrino {

void SlotRecorder::Record(int slot, int recordSize, std::int64_t lengthBefore,
                          std::span<const std::uint8_t> present, std::span<const std::uint8_t> written) {
    if (!m_started) {
        m_change.before.length = m_change.after.length = lengthBefore;
        m_started = true;
    }
    // Only a slot's first write shows what it held before the group.
    const auto [before, first] = m_change.before.slots.try_emplace(slot, present.begin(), present.end());
    std::vector<std::uint8_t>& after = m_change.after.slots[slot];
    if (first)
        after = before->second;
    if (after.size() < written.size())
        after.resize(written.size());
    std::ranges::copy(written, after.begin());
    // The length can grow but not shrink: 40 bytes at slot 2 of 100-byte records end at 240.
    const std::int64_t end = std::int64_t{slot} * recordSize + static_cast<std::int64_t>(written.size());
    m_change.after.length = std::max(m_change.after.length, end);
}

} // namespace vitrino

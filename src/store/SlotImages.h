#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace vitrino {

// A record file's slots as they stood at one moment: the file's length and the bytes of some slots
// (as far as the file held them: a slot behind the end has none, a short last slot fewer than S).
struct SlotImages {
    std::int64_t length = 0;
    std::map<int, std::vector<std::uint8_t>> slots;
    friend bool operator==(const SlotImages&, const SlotImages&) = default;
};

// What a group of writes did to a record file: the same slots before the first write and after the
// last.
struct SlotChange {
    SlotImages before;
    SlotImages after;
    bool IsEmpty() const { return before == after; }
};

// Collects the slot writes of a record file while the file is given it (CDatenDatei::SetSlotRecorder).
class SlotRecorder {
public:
    // One write of written at the start of slot, which held present while the file was lengthBefore
    // bytes long.
    void Record(int slot, int recordSize, std::int64_t lengthBefore, std::span<const std::uint8_t> present,
                std::span<const std::uint8_t> written);

    const SlotChange& Change() const { return m_change; }

private:
    SlotChange m_change;
    bool m_started = false;
};

// The outcome of putting slot images back into a record file.
enum class SlotSwap {
    Done,
    Disturbed, // the file no longer held the expected images: someone else changed it; nothing written
    Busy,      // another opener held the file beyond our patience; nothing written
    Failed,    // a disk error, already shown
};

} // namespace vitrino

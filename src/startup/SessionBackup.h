#pragma once

#include <cstdint>

namespace vitrino {

// The automatic backup at the end of a session of the program: made when the program changed the
// data file since the session began (its own writes are counted, restores and merges among them;
// another program's are not), keeping as many copies as the setting "AutoSicherungen" says (0 makes
// none).
class SessionBackup {
public:
    SessionBackup();

    // At the end of the session; only the first call does anything. A copy that cannot be made is
    // reported and the session ends all the same.
    void Finish();

private:
    std::uint64_t m_changesAtStart;
    bool m_finished = false;
};

} // namespace vitrino

#pragma once

#include "res/MessageStyles.h"
#include "store/MergeLock.h"

#include <chrono>

namespace vitrino {

// How long a merge, restore or take-over waits for another one to finish: far longer than a merge
// of the default package takes.
inline constexpr std::chrono::milliseconds kDataFileLockPatience{30'000};

// Takes the merge lock of the data file, which a merge, a restore and a take-over each hold for their
// whole run, so that none of them reads or writes a file another one is filling or replacing. True
// while lock holds it; false after a message: busyText when another program held it beyond
// patience, the disk error when the data file cannot be opened.
bool LockDataFile(MergeLock& lock, MessageText<> busyText,
                  std::chrono::milliseconds patience = kDataFileLockPatience);

} // namespace vitrino

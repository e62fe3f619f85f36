#pragma once

#include "DataFileLock.h"
#include "MergeObserver.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class PaketTabelle;

namespace vitrino {

// Records inserted by a merge, by level.
struct MergeCounts {
    int kategorien = 0;
    int serien = 0;
    int figuren = 0; // every item kind
    int Total() const { return kategorien + serien + figuren; }
};

// The package the start-up merges: base directory + "paket/vitrinodef.pak".
std::string DefaultPaketPath();

class NeueSerienWorker;

// What a merge inserted (Windows-1252): text 151, or how far an insertion got that an append stopped;
// empty when nothing was inserted and nothing stopped.
std::string MergeReportText(const NeueSerienWorker& worker);
// The package's entries the merge left out for a repeated id, under a line that counts them, the list
// cut short so that a message box stays readable (Windows-1252); empty when there were none.
std::string RepeatedIdsText(const NeueSerienWorker& worker);

// Brings a package into the data file: refreshes picture and value of every catalogue object it
// already holds, then inserts the missing categories, series and items, parents first. The
// collector's counts, notes and own objects stay as they are. Runs on a thread of its own (Start)
// or on the caller's (Run); either way the observer hears the phases, the progress and the end.
// One merge at a time holds the data file from its first read to its last append: a second one,
// in this or another process, waits for it (up to lockPatience, else it ends with a message and
// inserts nothing) and then finds the first one's records. A refresh that could not read the whole
// data file inserts nothing either (with a message): what it missed would be inserted a second time.
class NeueSerienWorker {
public:
    static constexpr std::chrono::milliseconds kLockPatience = kDataFileLockPatience;

    NeueSerienWorker(std::string paketPath, MergeObserver& observer,
                     std::chrono::milliseconds lockPatience = kLockPatience);
    // Waits for a started worker.
    ~NeueSerienWorker();
    NeueSerienWorker(const NeueSerienWorker&) = delete;
    NeueSerienWorker& operator=(const NeueSerienWorker&) = delete;

    // Starts the worker thread; false (and not busy) when it cannot be started.
    bool Start();
    void Run();
    // Waits for a started worker to end.
    void Wait();
    bool IsBusy() const { return m_busy.load(std::memory_order_acquire); }

    // Valid once the worker is no longer busy.
    const MergeCounts& GetCounts() const { return m_counts; }
    bool PaketFound() const { return m_paketFound; }
    bool AppendFailed() const { return m_appendFailed; }
    // The merge stopped before it was done (the file held by another merge, not read to its end, an
    // append that failed): it is due again.
    bool Interrupted() const { return m_interrupted; }
    // The package's entries left out because their id came before, as messages name them
    // (Windows-1252).
    const std::vector<std::string>& GetRepeatedEntries() const { return m_repeated; }
    // IDABORT when interrupted, else IDOK when something was inserted, IDCANCEL otherwise.
    int GetResult() const;

private:
    void Work();
    // An entry without a positive id would become one of the collector's own objects, which no merge
    // links: it would be inserted again at every merge.
    static void LeaveOutEntriesWithoutId(PaketTabelle& paket);
    // Refresh and Insert under the merge lock.
    void Merge(PaketTabelle& paket);
    // false when the pass over the data file ended before its end.
    bool Refresh(PaketTabelle& paket);
    void Insert(PaketTabelle& paket);
    // One pass of the insertion; false when an append failed.
    bool InsertKind(PaketTabelle& paket, int kind, bool link, int& counter, int& inserted);
    void Finish();

    std::string m_paketPath;
    MergeObserver& m_observer;
    std::chrono::milliseconds m_lockPatience;
    std::thread m_thread;
    std::atomic<bool> m_busy{false};
    MergeCounts m_counts;
    bool m_paketFound = false;
    bool m_appendFailed = false;
    bool m_interrupted = false;
    std::vector<std::string> m_repeated;
};

} // namespace vitrino

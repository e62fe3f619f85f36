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

// The report of a merge that inserted something (text 151, Windows-1252).
std::string MergeReportText(const MergeCounts& counts);

// Brings a package into the data file: refreshes picture and value of every catalogue object it
// already holds, then inserts the missing categories, series and items, parents first. The
// collector's counts, notes and own objects stay as they are. Runs on a thread of its own (Start)
// or on the caller's (Run); either way the observer hears the phases, the progress and the end.
// One merge at a time holds the data file from its first read to its last append: a second one,
// in this or another process, waits for it (up to lockPatience, else it ends with a message and
// inserts nothing) and then finds the first one's records.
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
    // The package's entries left out because their id came before (Windows-1252), for the report.
    const std::vector<std::string>& GetNotes() const { return m_notes; }
    // IDOK when something was inserted, IDCANCEL otherwise.
    int GetResult() const;

private:
    void Work();
    // An entry without a positive id would become one of the collector's own objects, which no merge
    // links: it would be inserted again at every merge.
    static void LeaveOutEntriesWithoutId(PaketTabelle& paket);
    // Refresh and Insert under the merge lock.
    void Merge(PaketTabelle& paket);
    void Refresh(PaketTabelle& paket);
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
    std::vector<std::string> m_notes;
};

} // namespace vitrino

#pragma once

#include "MergeObserver.h"

#include <atomic>
#include <string>
#include <thread>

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
class NeueSerienWorker {
public:
    NeueSerienWorker(std::string paketPath, MergeObserver& observer);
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
    // IDOK when something was inserted, IDCANCEL otherwise.
    int GetResult() const;

private:
    void Work();
    void Refresh(PaketTabelle& paket);
    void Insert(PaketTabelle& paket);
    // One pass of the insertion; false when an append failed.
    bool InsertKind(PaketTabelle& paket, int kind, bool link, int& counter, int& inserted);
    void Finish();

    std::string m_paketPath;
    MergeObserver& m_observer;
    std::thread m_thread;
    std::atomic<bool> m_busy{false};
    MergeCounts m_counts;
    bool m_paketFound = false;
    bool m_appendFailed = false;
};

} // namespace vitrino

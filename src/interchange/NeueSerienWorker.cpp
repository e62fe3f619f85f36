/*
 * Runs one merge from package file to data file and turns its outcome into message texts. Start
 * and Run both lead to Work, which reads the package into a local table, passes that table through
 * Merge and ends in Finish. Refresh links the stored objects to the table first, so that what is
 * still marked new afterwards is what Insert appends. Results stay in members without a lock of
 * their own; the busy flag, cleared last, is what makes them readable from another thread.
 */
#include "NeueSerienWorker.h"

#include "DataFileLock.h"
#include "PaketReader.h"
#include "PaketTabelle.h"
#include "model/CObjektDatei.h"
#include "model/VitrinoObject.h"
#include "platform/BaseDirectory.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "store/MergeLock.h"

#include <algorithm>
#include <system_error>

namespace vitrino {

std::string DefaultPaketPath() {
    return GetBaseDirectory() + "paket/vitrinodef.pak";
}

std::string MergeReportText(const NeueSerienWorker& worker) {
    const MergeCounts& counts = worker.GetCounts();
    // Tested before the total, because an append can fail at the very first record: the counts are
    // then all 0 and the stop is still reported.
    if (worker.AppendFailed())
        return FormatString(StringId::NeueSerienAbgebrochen, counts.kategorien, counts.serien,
                            counts.figuren);
    if (counts.Total() == 0)
        return {};
    return FormatString(StringId::NeueSerienEingefuegt, counts.kategorien, counts.serien, counts.figuren);
}

std::string RepeatedIdsText(const NeueSerienWorker& worker) {
    constexpr std::size_t kListed = 20;
    const std::vector<std::string>& entries = worker.GetRepeatedEntries();
    if (entries.empty())
        return {};
    std::string text = FormatString(StringId::WiederholteIdsUebersprungen, static_cast<int>(entries.size()));
    // With 23 entries, 20 are listed and the closing line counts the other 3; with exactly 20
    // there is no closing line.
    for (std::size_t i = 0; i < std::min(entries.size(), kListed); ++i)
        text += "\n" + entries[i];
    if (entries.size() > kListed)
        text += "\n" + FormatString(StringId::WeitereEintraege, static_cast<int>(entries.size() - kListed));
    return text;
}

NeueSerienWorker::NeueSerienWorker(std::string paketPath, MergeObserver& observer,
                                   std::chrono::milliseconds lockPatience)
    : m_paketPath(std::move(paketPath)), m_observer(observer), m_lockPatience(lockPatience) {}

NeueSerienWorker::~NeueSerienWorker() {
    // Destroying a std::thread that is still joinable would terminate the program.
    Wait();
}

bool NeueSerienWorker::Start() {
    // A thread that has ended stays joinable until joined, and assigning to a joinable std::thread
    // terminates the program.
    Wait();
    // Set before the thread exists; set afterwards, it could overwrite the false of a worker that
    // had already finished.
    m_busy.store(true, std::memory_order_release);
    try {
        m_thread = std::thread([this] { Work(); });
    } catch (const std::system_error&) {
        m_busy.store(false, std::memory_order_release);
        return false;
    }
    return true;
}

void NeueSerienWorker::Run() {
    m_busy.store(true, std::memory_order_release);
    Work();
}

void NeueSerienWorker::Wait() {
    if (m_thread.joinable())
        m_thread.join();
}

int NeueSerienWorker::GetResult() const {
    if (m_interrupted)
        return IDABORT;
    return m_counts.Total() > 0 ? IDOK : IDCANCEL;
}

void NeueSerienWorker::Work() {
    m_counts = {};
    m_appendFailed = m_interrupted = false;
    PaketTabelle paket;
    PaketReader reader(paket);
    m_paketFound = reader.ReadFile(m_paketPath);
    m_repeated = reader.RepeatedEntries();
    if (m_paketFound) {
        LeaveOutEntriesWithoutId(paket);
        Merge(paket);
    }
    // Reached on every path, also without a package or after an interruption, so an observer can
    // rely on OnFinished.
    Finish();
}

void NeueSerienWorker::Merge(PaketTabelle& paket) {
    MergeLock lock;
    if (!LockDataFile(lock, StringId::DatendateiWirdAktualisiert, m_lockPatience)) {
        m_interrupted = true;
        return;
    }
    // What the file holds is read only now: the store's caches see another merge's appends by the
    // file's stamp.
    if (!Refresh(paket)) {
        m_interrupted = true;
        ShowMessage(StringId::DatendateiNichtGanzGelesen);
        return;
    }
    if (paket.CountNeu() > 0)
        Insert(paket);
}

void NeueSerienWorker::LeaveOutEntriesWithoutId(PaketTabelle& paket) {
    PaketObject entry;
    for (int slot = 0; slot < paket.GetCount(); ++slot) {
        if (paket.ReadAt(entry, slot) && entry.Neu && entry.Nummer <= 0) {
            entry.Neu = 0;
            paket.WriteAt(entry);
        }
    }
}

bool NeueSerienWorker::Refresh(PaketTabelle& paket) {
    m_observer.OnPhase(LoadString(StringId::SucheNeueSerien));
    VitrinoObject object;
    m_observer.OnProgressRange(object.CountSlots());
    while (object.LoadNext(false)) {
        m_observer.OnProgress(object.Dnr);
        // The collector's own objects (id 0 or less) are never touched.
        if (object.id > 0 && paket.LinkObject(object))
            object.Save();
    }
    // LoadNext returning false ends the loop either way; only this tells a full pass from one that
    // broke off.
    return g_objektDatei.LastPassComplete();
}

void NeueSerienWorker::Insert(PaketTabelle& paket) {
    m_observer.OnPhase(LoadString(StringId::NeueSerienEinfuegen));
    m_observer.OnProgressRange(paket.CountNeu());
    // Held open across the appends, which spares an open and a close per record.
    const CDatenDatei::ScopedOpen open(g_objektDatei);
    // Shared by the three passes, so the progress runs on through all kinds instead of restarting.
    int inserted = 0;
    // Categories and series are linked right after their append, so that their children find
    // the new record numbers as "Parent".
    if (!InsertKind(paket, TypKategorie, true, m_counts.kategorien, inserted) ||
        !InsertKind(paket, TypSerie, true, m_counts.serien, inserted) ||
        !InsertKind(paket, -1, false, m_counts.figuren, inserted))
        m_appendFailed = m_interrupted = true;
}

bool NeueSerienWorker::InsertKind(PaketTabelle& paket, int kind, bool link, int& counter, int& inserted) {
    VitrinoObject object;
    paket.ResetNeu();
    while (paket.NextNeu(kind, object)) {
        // Counts attempts, while counter counts successes: if the third append fails, progress
        // shows 3 and counter stays 2.
        m_observer.OnProgress(++inserted);
        if (!object.Add())
            return false;
        ++counter;
        if (link)
            paket.LinkObject(object);
    }
    return true;
}

void NeueSerienWorker::Finish() {
    // The release store pairs with the acquire in IsBusy, so whoever sees false also sees the
    // final counts. After Start, OnFinished runs on the worker thread, where calling Wait would
    // make the thread join itself.
    m_busy.store(false, std::memory_order_release);
    m_observer.OnFinished();
}

} // namespace vitrino

#include "NeueSerienWorker.h"

#include "PaketReader.h"
#include "PaketTabelle.h"
#include "model/CObjektDatei.h"
#include "model/VitrinoObject.h"
#include "platform/BaseDirectory.h"
#include "platform/Messages.h"
#include "res/StringTable.h"

#include <cstdio>
#include <system_error>

namespace vitrino {
namespace {

constexpr int kTextSucheNeueSerien = 149;
constexpr int kTextEinfuegen = 150;
constexpr int kTextEingefuegt = 151;

// Holds the data file open across many appends, which spares an open and a close per record.
class ScopedOpenFile {
public:
    ScopedOpenFile() : m_open(g_objektDatei.Open() != 0) {}
    ~ScopedOpenFile() {
        if (m_open)
            g_objektDatei.Close();
    }
    ScopedOpenFile(const ScopedOpenFile&) = delete;
    ScopedOpenFile& operator=(const ScopedOpenFile&) = delete;

private:
    bool m_open;
};

} // namespace

std::string DefaultPaketPath() {
    return GetBaseDirectory() + "paket/vitrinodef.pak";
}

std::string MergeReportText(const MergeCounts& counts) {
    const std::string format = LoadString(kTextEingefuegt);
    char text[512];
    std::snprintf(text, sizeof text, format.c_str(), counts.kategorien, counts.serien, counts.figuren);
    return text;
}

NeueSerienWorker::NeueSerienWorker(std::string paketPath, MergeObserver& observer)
    : m_paketPath(std::move(paketPath)), m_observer(observer) {}

NeueSerienWorker::~NeueSerienWorker() {
    Wait();
}

bool NeueSerienWorker::Start() {
    Wait();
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
    return m_counts.Total() > 0 ? IDOK : IDCANCEL;
}

void NeueSerienWorker::Work() {
    m_counts = {};
    m_appendFailed = false;
    PaketTabelle paket;
    m_paketFound = LoadPaket(m_paketPath, paket);
    if (m_paketFound) {
        Refresh(paket);
        if (paket.CountNeu() > 0)
            Insert(paket);
    }
    Finish();
}

void NeueSerienWorker::Refresh(PaketTabelle& paket) {
    m_observer.OnPhase(LoadString(kTextSucheNeueSerien));
    VitrinoObject object;
    m_observer.OnProgressRange(object.CountSlots());
    while (object.LoadNext(false)) {
        m_observer.OnProgress(object.Dnr);
        // The collector's own objects (id 0 or less) are never touched.
        if (object.id > 0 && paket.LinkObject(object))
            object.Save();
    }
}

void NeueSerienWorker::Insert(PaketTabelle& paket) {
    m_observer.OnPhase(LoadString(kTextEinfuegen));
    m_observer.OnProgressRange(paket.CountNeu());
    const ScopedOpenFile open;
    int inserted = 0;
    // Categories and series are linked right after their append, so that their children find
    // the new record numbers as "Parent".
    if (!InsertKind(paket, TypKategorie, true, m_counts.kategorien, inserted) ||
        !InsertKind(paket, TypSerie, true, m_counts.serien, inserted) ||
        !InsertKind(paket, -1, false, m_counts.figuren, inserted))
        m_appendFailed = true;
}

bool NeueSerienWorker::InsertKind(PaketTabelle& paket, int kind, bool link, int& counter, int& inserted) {
    VitrinoObject object;
    paket.ResetNeu();
    while (paket.NextNeu(kind, object)) {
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
    m_busy.store(false, std::memory_order_release);
    m_observer.OnFinished();
}

} // namespace vitrino

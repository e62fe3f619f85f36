#include "PaketTabelle.h"

#include "PaketReader.h"
#include "PaketWriter.h"
#include "model/VitrinoObject.h"
#include "platform/AtomicFile.h"

#include <new>
#include <sstream>

namespace {

// The fields an entry and a collection object share under the same names, either way.
template <typename From, typename To> void CopySharedFields(const From& from, To& to) {
    to.SetName(from.GetName());
    to.Wert = from.Wert;
    to.Jahr = from.Jahr;
    to.Anzahl = from.Anzahl;
    to.SetPicture(from.GetPicture());
    to.SetZubehoer(from.GetZubehoer());
    to.SetText(from.GetText());
}

} // namespace

bool PaketTabelle::LoadPaket(const std::string& path) {
    return vitrino::PaketReader(*this).ReadFile(path);
}

bool PaketTabelle::SavePaket(const std::string& path) const {
    std::ostringstream text;
    if (!vitrino::PaketWriter(*this).Write(text))
        return false;
    return vitrino::ReplaceFileContents(path, text.view()) == 0;
}

void PaketTabelle::AddObject(const VitrinoObject& object) {
    PaketObject entry;
    entry.Nummer = object.id;
    entry.Extern = object.Nummer;
    entry.Typ = object.Typ;
    CopySharedFields(object, entry);
    PaketObject parent;
    if (object.Typ > 0 && FindByExtern(object.Parent, &parent))
        entry.ParentNummer = parent.Nummer;
    Append(entry);
}

bool PaketTabelle::LinkObject(VitrinoObject& object) {
    PaketObject entry;
    if (!FindByNummer(object.id, &entry))
        return false;
    entry.Neu = 0;
    entry.Extern = object.Nummer;
    WriteAt(entry);
    bool changed = false;
    if (const std::string picture = entry.GetPicture(); !picture.empty() && object.GetPicture().empty()) {
        object.SetPicture(picture);
        changed = true;
    }
    if (entry.Wert != object.Wert) {
        object.Wert = entry.Wert;
        changed = true;
    }
    return changed;
}

int PaketTabelle::CountNeu() const {
    int count = 0;
    PaketObject entry;
    for (int slot = 0; slot < GetCount(); ++slot)
        if (ReadAt(entry, slot) && entry.Neu)
            ++count;
    return count;
}

void PaketTabelle::ResetNeu() {
    m_neuCursor = 0;
    m_neuEnd = GetCount();
}

bool PaketTabelle::NextNeu(int kind, VitrinoObject& out) {
    PaketObject entry;
    while (m_neuCursor < m_neuEnd) {
        if (!ReadAt(entry, m_neuCursor++) || !entry.Neu || (kind >= 0 && entry.Typ != kind))
            continue;
        out.Clear();
        out.Typ = entry.Typ;
        if (entry.Typ == TypFigur)
            out.SerienFigur = 1;
        out.id = entry.Nummer;
        CopySharedFields(entry, out);
        PaketObject parent;
        if (entry.Typ > 0 && FindByNummer(entry.ParentNummer, &parent))
            out.Parent = parent.Extern;
        return true;
    }
    return false;
}

int PaketTabelle::Append(PaketObject& record) {
    const int slot = GetCount();
    try {
        m_byNummer.Insert(record.Nummer, slot);
        m_byExtern.Insert(record.Extern, slot);
    } catch (const std::bad_alloc&) {
        m_byNummer.Erase(record.Nummer, slot);
        m_byExtern.Erase(record.Extern, slot);
        return 0;
    }
    if (CSpeicherTabelle::Append(record))
        return 1;
    m_byNummer.Erase(record.Nummer, slot);
    m_byExtern.Erase(record.Extern, slot);
    return 0;
}

int PaketTabelle::WriteAt(PaketObject& record) {
    PaketObject before;
    if (!ReadAt(before, record.Dnr))
        return 0; // only slots that exist are rewritten; the table grows by Append alone
    const int slot = record.Dnr;
    auto forget = [&](const PaketObject& stale) {
        if (before.Nummer != record.Nummer)
            m_byNummer.Erase(stale.Nummer, slot);
        if (before.Extern != record.Extern)
            m_byExtern.Erase(stale.Extern, slot);
    };
    try {
        m_byNummer.Insert(record.Nummer, slot);
        m_byExtern.Insert(record.Extern, slot);
    } catch (const std::bad_alloc&) {
        forget(record);
        return 0;
    }
    if (!CSpeicherTabelle::WriteAt(record)) {
        forget(record);
        return 0;
    }
    forget(before);
    return 1;
}

int PaketTabelle::FindByNummer(std::int32_t nummer, PaketObject* record) const {
    return ReadFound(m_byNummer.First(nummer), record);
}

int PaketTabelle::FindByExtern(std::int32_t externNr, PaketObject* record) const {
    return ReadFound(m_byExtern.First(externNr), record);
}

int PaketTabelle::ReadFound(int slot, PaketObject* record) const {
    if (slot < 0)
        return 0;
    return record ? ReadAt(*record, slot) : 1;
}

void PaketTabelle::Clear() {
    CSpeicherTabelle::Clear();
    m_byNummer.Clear();
    m_byExtern.Clear();
    m_neuCursor = m_neuEnd = 0;
}

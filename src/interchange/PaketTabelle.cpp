/*
 * Keeps package entries and translates between two numberings: catalogue ids inside the package,
 * record numbers in the collection. AddObject turns collection objects into entries, LinkObject
 * marks entries the collection already has, and NextNeu hands out the rest as new objects.
 * ResetNeu must come before a pass, since Clear leaves the cursor range empty.
 */
#include "PaketTabelle.h"

#include "model/VitrinoObject.h"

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
    // The entry is a copy of its slot, so the link must be written back before CountNeu and
    // NextNeu can see it.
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
    // Fixing the end here keeps entries appended during the pass out of it.
    m_neuEnd = GetCount();
}

bool PaketTabelle::NextNeu(int kind, VitrinoObject& out) {
    PaketObject entry;
    while (m_neuCursor < m_neuEnd) {
        // The cursor moves on before the tests, so a skipped or unreadable slot is not met again
        // in this pass.
        if (!ReadAt(entry, m_neuCursor++) || !entry.Neu || (kind >= 0 && entry.Typ != kind))
            continue;
        out.Clear();
        out.Typ = entry.Typ;
        if (entry.Typ == TypFigur)
            out.SerienFigur = 1;
        out.id = entry.Nummer;
        CopySharedFields(entry, out);
        PaketObject parent;
        // Extern is 0 while the parent entry is unlinked, so parents must be linked before the
        // pass reaches their children.
        if (entry.Typ > 0 && FindByNummer(entry.ParentNummer, &parent))
            out.Parent = parent.Extern;
        return true;
    }
    return false;
}

int PaketTabelle::WriteAt(PaketObject& record) {
    return record.Dnr >= 0 && record.Dnr < GetCount() ? m_entries.WriteAt(record) : 0;
}

void PaketTabelle::Clear() {
    m_entries.Clear();
    m_neuCursor = m_neuEnd = 0;
}

/*
 * Gives a numbered record its defaults, limits and field order, and forwards loading, saving and
 * counting to the file that GetFile returns. With no file, each of those operations gives 0.
 * Deleting only sets "Belegt" to 0 and writes the record back, so the slot itself stays in the
 * file.
 */
#include "CNummerSatz.h"

#include "CDatenDatei.h"

void CNummerSatz::Clear() {
    CDatensatz::Clear();
    Nummer = 0;
    Extern = 0;
}

void CNummerSatz::Exchange(CDatenPuffer& buffer) {
    VisitFields(*this, vitrino::FieldExchange(buffer));
}

bool CNummerSatz::IsValid() const {
    return CDatensatz::IsValid() && Nummer >= 0 && Extern >= -1 && Extern <= 999'999;
}

bool CNummerSatz::Repair() {
    CDatensatz::Repair();
    if (Nummer < -1)
        Nummer = 0;
    // An "Extern" out of range, such as 1,000,000, becomes -1, which IsValid accepts.
    if (Extern < -1 || Extern > 999'999)
        Extern = -1;
    return true;
}

void CNummerSatz::DescribeFields(CFeldAustausch& fields) const {
    VisitFields(*this, vitrino::FieldDescription(fields));
}

int CNummerSatz::Save() {
    CDatenDatei* file = GetFile();
    return file ? file->WriteRecord(*this) : 0;
}

int CNummerSatz::Add() {
    CDatenDatei* file = GetFile();
    return file ? file->AppendRecord(*this) : 0;
}

int CNummerSatz::Delete(std::int32_t n) {
    CDatenDatei* file = GetFile();
    if (!file)
        return 0;
    // Held until the method returns, so the search and the write below happen under the same open.
    const CDatenDatei::ScopedOpen open(*file);
    if (!open.IsOpen())
        return 0;
    int result = 0;
    if (n == -1) {
        Belegt = 0;
        result = Save();
    } else {
        // A plain CNummerSatz is enough to change "Belegt", and the fields a derived class stores
        // behind the first 9 bytes are not rewritten. A number that is not found gives 0 and
        // leaves this object unchanged.
        CNummerSatz head;
        if (file->FindByNummer(n, head)) {
            head.Belegt = 0;
            result = file->WriteRecord(head);
            Belegt = 0;
        }
    }
    return result;
}

int CNummerSatz::LoadSlot(std::int32_t slot) {
    CDatenDatei* file = GetFile();
    return file ? file->ReadRecord(slot, *this) : 0;
}

int CNummerSatz::LoadNext(bool includeFree) {
    CDatenDatei* file = GetFile();
    return file ? file->ReadNext(*this, includeFree) : 0;
}

int CNummerSatz::LoadByNummer(std::int32_t nummer) {
    CDatenDatei* file = GetFile();
    return file ? file->FindByNummer(nummer, *this) : 0;
}

int CNummerSatz::CountSlots() const {
    const CDatenDatei* file = GetFile();
    return file ? file->GetRecordCount() : 0;
}

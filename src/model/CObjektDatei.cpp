/*
 * Sets up the collection's disk file and counts the changes made to it: a successful record write
 * and a replacement of the whole file each raise the counter by one, a failed write does not.
 */
#include "CObjektDatei.h"

#include "VitrinoObject.h"
#include "platform/BaseDirectory.h"

CObjektDatei g_objektDatei;

CObjektDatei::CObjektDatei() {
    SetControlSize(kControlSize);
    UnboundVitrinoObject prototype;
    Define(prototype, kPrototypeBufferSize, "vitrino.dat");
    SetIndexMode(true);
}

std::string CObjektDatei::GetFilePath() const { return vitrino::GetBaseDirectory() + "daten/" + GetFileName(); }

int CObjektDatei::WriteRecord(CDatensatz& record) {
    const int written = CDatenDatei::WriteRecord(record);
    if (written)
        ++m_changes;
    return written;
}

void CObjektDatei::Replaced() {
    Reset();
    ++m_changes;
}

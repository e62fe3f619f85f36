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

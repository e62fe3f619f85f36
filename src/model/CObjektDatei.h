#pragma once

#include "store/CDatenDatei.h"

// The collection's one disk file: base directory + "daten/vitrino.dat", 304-byte slots of
// VitrinoObject, with the slot index on.
class CObjektDatei : public CDatenDatei {
public:
    static constexpr int kControlSize = 304;
    static constexpr int kPrototypeBufferSize = 336;

    CObjektDatei();
    std::string GetFilePath() const override;
};

// Constructed before anything else of the program runs and kept until it ends.
extern CObjektDatei g_objektDatei;

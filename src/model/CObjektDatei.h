#pragma once

#include "store/CDatenDatei.h"

#include <cstdint>

// The collection's one disk file: base directory + "daten/vitrino.dat", 304-byte slots of
// VitrinoObject, with the slot index on.
class CObjektDatei : public CDatenDatei {
public:
    static constexpr int kControlSize = 304;
    static constexpr int kPrototypeBufferSize = 336;

    CObjektDatei();
    std::string GetFilePath() const override;

    // Every record this program wrote counts (edits, counts, merges, take-overs, repairs), appends too,
    // which write through here.
    int WriteRecord(CDatensatz& record) override;
    // After this program replaced the file as a whole (a restore): forgets it as Reset does, and
    // counts the change.
    void Replaced();
    // How often this program changed the file since it started: compared at the end of a session to
    // know whether the collection changed in it.
    std::uint64_t ChangeCount() const { return m_changes; }

private:
    std::uint64_t m_changes = 0;
};

// Constructed before anything else of the program runs and kept until it ends.
extern CObjektDatei g_objektDatei;

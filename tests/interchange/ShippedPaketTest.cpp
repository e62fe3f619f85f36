#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The package the installation medium carries must hang together: unique ids, and every series and
// item below an entry of the level above it.
TEST(ShippedPaket, EveryEntryHangsBelowItsParent) {
    PaketTabelle paket;
    ASSERT_TRUE(vitrino::LoadPaket(VITRINO_DIST_DIR "/paket/vitrinodef.pak", paket));
    ASSERT_GT(paket.GetCount(), 0);
    std::set<std::int32_t> ids;
    PaketObject entry, parent;
    for (int slot = 0; slot < paket.GetCount(); ++slot) {
        ASSERT_TRUE(paket.ReadAt(entry, slot));
        EXPECT_TRUE(ids.insert(entry.Nummer).second) << entry.Nummer;
        if (entry.Typ == 0)
            continue;
        ASSERT_TRUE(paket.FindByNummer(entry.ParentNummer, &parent)) << entry.Nummer;
        EXPECT_EQ(parent.Typ, entry.Typ == 1 ? 0 : 1) << entry.Nummer;
        EXPECT_LT(parent.Dnr, entry.Dnr) << entry.Nummer;
    }
}

} // namespace

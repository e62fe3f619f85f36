#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "model/PictureName.h"
#include "model/VitrinoObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// The package the installation medium carries, read once for every test.
class ShippedPaket : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_paket = new PaketTabelle;
        vitrino::PaketReader reader(*s_paket);
        s_loaded = reader.ReadFile(VITRINO_DIST_DIR "/paket/vitrinodef.pak");
        s_notes = reader.RepeatedEntries().size();
    }
    static void TearDownTestSuite() {
        delete s_paket;
        s_paket = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_loaded); }

    static std::vector<PaketObject> Entries() {
        std::vector<PaketObject> entries(static_cast<std::size_t>(s_paket->GetCount()));
        for (int slot = 0; slot < s_paket->GetCount(); ++slot)
            EXPECT_TRUE(s_paket->ReadAt(entries[static_cast<std::size_t>(slot)], slot));
        return entries;
    }

    static inline PaketTabelle* s_paket = nullptr;
    static inline bool s_loaded = false;
    static inline std::size_t s_notes = 0;
};

// Unique ids, and every series and item below an entry of the level above it.
TEST_F(ShippedPaket, EveryEntryHangsBelowItsParent) {
    ASSERT_GT(s_paket->GetCount(), 0);
    EXPECT_EQ(s_notes, 0u);
    std::set<std::int32_t> ids;
    PaketObject parent;
    for (const PaketObject& entry : Entries()) {
        EXPECT_TRUE(ids.insert(entry.Nummer).second) << entry.Nummer;
        if (entry.Typ == 0)
            continue;
        ASSERT_TRUE(s_paket->FindByNummer(entry.ParentNummer, &parent)) << entry.Nummer;
        EXPECT_EQ(parent.Typ, entry.Typ == 1 ? 0 : 1) << entry.Nummer;
        EXPECT_LT(parent.Dnr, entry.Dnr) << entry.Nummer;
    }
}

// A catalogue to try every view with: several categories, many series over many years, hundreds of
// items of every kind.
TEST_F(ShippedPaket, HoldsAFullCatalogueOfEveryKind) {
    std::map<std::int32_t, int> kinds;
    std::set<std::int32_t> years;
    int withZubehoer = 0, withNote = 0, withValue = 0;
    for (const PaketObject& entry : Entries()) {
        ++kinds[entry.Typ];
        if (entry.Typ == TypSerie)
            years.insert(entry.Jahr);
        if (entry.Typ >= TypFigur) {
            withZubehoer += !entry.GetZubehoer().empty();
            withNote += !entry.GetText().empty();
            withValue += entry.Wert > 0;
        }
    }
    EXPECT_GE(kinds[TypKategorie], 6);
    EXPECT_LE(kinds[TypKategorie], 10);
    EXPECT_GE(kinds[TypSerie], 60);
    for (int typ = TypFigur; typ <= TypComic; ++typ)
        EXPECT_GE(kinds[typ], 200) << "Typ " << typ;
    EXPECT_EQ(kinds.rbegin()->first, TypComic);
    ASSERT_FALSE(years.empty());
    EXPECT_GE(*years.begin(), 1985);
    EXPECT_LE(*years.rbegin(), 2025);
    EXPECT_GE(years.size(), 30u);
    EXPECT_GT(withZubehoer, 100);
    EXPECT_GT(withNote, 100);
    EXPECT_EQ(withValue, s_paket->GetCount() - kinds[TypKategorie] - kinds[TypSerie]);
}

// The manual quotes the report of the first start; it must name what the package holds.
TEST_F(ShippedPaket, TheManualQuotesTheCountsOfTheFirstMerge) {
    int kategorien = 0, serien = 0, figuren = 0;
    for (const PaketObject& entry : Entries())
        ++(entry.Typ == TypKategorie ? kategorien : entry.Typ == TypSerie ? serien : figuren);
    std::ostringstream manual;
    manual << std::ifstream(VITRINO_DIST_DIR "/handbuch/index.html").rdbuf();
    const std::string report = "Es wurden " + std::to_string(kategorien) + " neue Kategorie(n), " +
                               std::to_string(serien) + " neue Serie(n) und " + std::to_string(figuren) +
                               " neue Figur(en) eingefügt.";
    EXPECT_NE(manual.str().find(report), std::string::npos) << report;
}

// Every entry has a picture of its own, named as a file directly in "bilder/" may be.
TEST_F(ShippedPaket, EveryEntryNamesAPictureOfItsOwn) {
    std::set<std::string> pictures;
    for (const PaketObject& entry : Entries()) {
        const std::string picture = entry.GetPicture();
        EXPECT_TRUE(vitrino::IsPlainFileName(picture) && picture.ends_with(".jpg")) << picture;
        EXPECT_LE(picture.size(), 30u) << picture;
        EXPECT_TRUE(pictures.insert(picture).second) << picture;
    }
}

} // namespace

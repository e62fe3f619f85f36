#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "text/TextCodec.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The picture folder the install copies: every picture the shipped package names is there and
// decodes as a JPEG of the size the views are laid out for, and so is the one for all categories.

void ExpectPicture(const std::string& name) {
    const std::string path = VITRINO_DIST_PICTURES "/" + vitrino::Utf8FromCp1252(name);
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_LT(std::filesystem::file_size(path), 20'000u) << path;
    QImageReader reader(QString::fromStdString(path));
    EXPECT_EQ(reader.format(), "jpeg") << path;
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << path << ": " << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(200, 160)) << path;
}

TEST(ShippedPictures, EveryPictureOfThePackageIsThereAndDecodes) {
    PaketTabelle paket;
    ASSERT_TRUE(vitrino::LoadPaket(VITRINO_DIST_DIR "/paket/vitrinodef.pak", paket));
    PaketObject entry;
    for (int slot = 0; slot < paket.GetCount(); ++slot) {
        ASSERT_TRUE(paket.ReadAt(entry, slot));
        ASSERT_FALSE(entry.GetPicture().empty()) << entry.Nummer;
        ExpectPicture(entry.GetPicture());
        if (::testing::Test::HasFailure())
            return; // one broken picture tells enough; the others would repeat it
    }
}

TEST(ShippedPictures, ThePictureForAllCategoriesIsThere) {
    ExpectPicture("kt_all.jpg");
}

} // namespace

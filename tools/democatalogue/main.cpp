// Makes the demo catalogue an installation ships:
//   vitrino_democatalogue paket FILE        writes the catalogue as a package (dist/paket/vitrinodef.pak)
//   vitrino_democatalogue bilder PAKET DIR  draws the picture of every entry of PAKET, and kt_all.jpg,
//                                           into DIR
// Both give the same output on every run; the build draws the pictures, the package is committed.

#include "DemoCatalogue.h"
#include "DemoPictures.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "interchange/PaketWriter.h"
#include "model/PictureName.h"
#include "platform/Clock.h"
#include "text/TextCodec.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The package's header names the moment it was written; a fixed one keeps the file the same on
// every run.
class CatalogueClock final : public vitrino::Clock {
public:
    vitrino::CalendarDay Today() const override { return {15, 12, 2026}; }
    vitrino::ClockTime Now() const override { return {12, 0}; }
};

constexpr int kJpegQuality = 85;

int WritePaket(const std::string& path) {
    PaketTabelle table;
    try {
        vitrino::demo::BuildDemoCatalogue(table);
    } catch (const std::length_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    CatalogueClock clock;
    const vitrino::ScopedClock fixed(clock);
    if (vitrino::SavePaket(path, table))
        return 0;
    std::fprintf(stderr, "%s: kann nicht geschrieben werden\n", path.c_str());
    return 1;
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    if (image.save(folder.filePath(name), "JPG", kJpegQuality))
        return true;
    std::fprintf(stderr, "%s: kann nicht geschrieben werden\n", qPrintable(folder.filePath(name)));
    return false;
}

int DrawPictures(const std::string& paketPath, const QString& folderPath) {
    PaketTabelle paket;
    if (!vitrino::LoadPaket(paketPath, paket)) {
        std::fprintf(stderr, "%s: kann nicht gelesen werden\n", paketPath.c_str());
        return 1;
    }
    const QDir folder(folderPath);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: kann nicht angelegt werden\n", qPrintable(folderPath));
        return 1;
    }
    const vitrino::demo::DemoPictures pictures(paket);
    bool saved = Save(pictures.DrawAllCategories(), folder,
                      QString::fromLatin1(vitrino::demo::DemoPictures::kAllCategoriesName));
    PaketObject entry;
    for (int slot = 0; slot < paket.GetCount(); ++slot)
        if (paket.ReadAt(entry, slot) && vitrino::IsPlainFileName(entry.GetPicture()) &&
            !entry.GetPicture().empty())
            saved &= Save(pictures.Draw(entry), folder,
                          QString::fromStdString(vitrino::Utf8FromCp1252(entry.GetPicture())));
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "paket")
        return WritePaket(argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == "bilder") {
        // Drawing needs no screen: the tool runs in builds without one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        return DrawPictures(argv[2], QString::fromLocal8Bit(argv[3]));
    }
    std::fprintf(stderr, "Aufruf: %s paket DATEI | bilder PAKET VERZEICHNIS\n", argv[0]);
    return 2;
}

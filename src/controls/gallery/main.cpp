// Renders each display control in a typical state and writes it as a PNG into the folder given on
// the command line (default: "gallery" in the working directory).

#include "GalleryPages.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString folderName = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir folder;
    if (!folder.mkpath(folderName) || !folder.cd(folderName)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folderName));
        return 1;
    }
    bool ok = true;
    for (const vitrino::GalleryPage& page : vitrino::GalleryPages()) {
        const std::unique_ptr<QWidget> widget = page.make(folder);
        widget->show();
        // Panels lay out on paint and may then gain a scroll bar, which lays them out again.
        for (int round = 0; round < 3; ++round) {
            widget->repaint();
            QApplication::processEvents();
        }
        const QString path = folder.filePath(QLatin1String(page.name) + QStringLiteral(".png"));
        const bool saved = widget->grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok = ok && saved;
    }
    return ok ? 0 : 1;
}

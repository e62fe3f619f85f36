#pragma once

// What the widget tests of every suite share: pictures written, widgets shown and settled, what the
// screen shows of them, and the device pixel ratio of the run.

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <filesystem>

namespace vitrino::test {

// A picture of one colour at path (as the file system spells it), in the given format or the one its
// suffix names; false when it could not be written.
inline bool WritePicture(const std::filesystem::path& path, QSize size = {40, 30},
                         const char* format = nullptr) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    return picture.save(QString::fromStdString(path.string()), format);
}

// Shows a widget and lets it paint until its lazy layouts (and the scroll bars they bring) settle.
inline void ShowAndSettle(QWidget& widget) {
    widget.show();
    for (int round = 0; round < 4; ++round) {
        widget.repaint();
        QApplication::processEvents();
    }
}

// What the user sees of a widget, at one image pixel per widget pixel.
inline QImage Screenshot(QWidget& widget) {
    QImage image = widget.grab().toImage();
    return image.scaled(widget.size());
}

// With VITRINO_SCREENSHOTS set, saves what the user sees of the widget there as <name>.png, "@2x"
// added on a run at another ratio, so that both runs' pictures can be looked at.
inline void SaveScreenshotIfAsked(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("VITRINO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const qreal ratio = widget.devicePixelRatio();
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    widget.grab().save(folder + QLatin1Char('/') + name + suffix + QStringLiteral(".png"));
}

// What the screen holds of a shown widget now, without painting it afresh as grab() would: a widget
// that missed a repaint still shows its old contents here.
inline QImage OnScreen(QWidget& widget) {
    const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
    return widget.screen()
        ->grabWindow(widget.window()->winId(), origin.x(), origin.y(), widget.width(), widget.height())
        .toImage()
        .scaled(widget.size());
}

// The device pixel ratio this run of a suite shows widgets at: 1, or QT_SCALE_FACTOR. The tests named
// "...AtTheScreensRatio" run once more with QT_SCALE_FACTOR=2; each first checks that its widget
// really has this ratio, so a run that did not scale fails instead of testing 1× twice.
inline qreal ScaleFactorOfThisRun() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

} // namespace vitrino::test

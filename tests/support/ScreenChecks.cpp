#include "ScreenChecks.h"

#include "PaintRecorder.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vitrino::test {
namespace {

constexpr double kTextContrast = 4.5;
constexpr double kMostPixelsPerScreenPixel = 1.5;
constexpr double kRoundingAllowance = 0.02;

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Distance(QRgb first, QRgb second) {
    return std::hypot(qRed(first) - qRed(second), qGreen(first) - qGreen(second),
                      qBlue(first) - qBlue(second));
}

// The ground a text is drawn on: of the pixels of its place, those nearer the far end than the ink
// (the strokes and most of their smoothed edges left out), the one of middle luminance, so that a
// gradient gives its middle. A text drawn in the very colour of its ground leaves no such pixels: its
// ground is its ink.
QColor GroundUnder(const QImage& image, const QRect& area, const QColor& ink) {
    std::vector<QRgb> pixels;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            pixels.push_back(image.pixel(x, y));
    double farthest = 0;
    for (const QRgb pixel : pixels)
        farthest = std::max(farthest, Distance(pixel, ink.rgb()));
    if (farthest < 1)
        return ink;
    std::erase_if(pixels, [&](QRgb pixel) { return Distance(pixel, ink.rgb()) < farthest / 2; });
    const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
    std::ranges::nth_element(pixels, middle, {}, [](QRgb pixel) { return qGray(pixel); });
    return QColor::fromRgb(*middle);
}

// The colour a text stroke shows on the ground: its ink, mixed with the ground as far as it is transparent.
QColor Shown(const QColor& ink, const QColor& ground) {
    const float alpha = ink.alphaF();
    return QColor::fromRgbF(ink.redF() * alpha + ground.redF() * (1 - alpha),
                            ink.greenF() * alpha + ground.greenF() * (1 - alpha),
                            ink.blueF() * alpha + ground.blueF() * (1 - alpha));
}

// The widget's class, and the nearest control id (the dialog builder's property) or object name on the
// way up to its window, so that a failure says where to look.
std::string Describe(const QWidget* widget) {
    if (!widget)
        return "?";
    const std::string kind = widget->metaObject()->className();
    for (const QWidget* named = widget; named; named = named->parentWidget()) {
        if (const QVariant id = named->property("vitrinoControlId"); id.isValid())
            return kind + " in control " + id.toString().toStdString();
        if (!named->objectName().isEmpty())
            return kind + " in " + named->objectName().toStdString();
    }
    return kind;
}

// What is wrong with a picture drawn from this many of its pixels per pixel of the screen, or nullptr.
const char* Fault(double perScreenPixel) {
    if (perScreenPixel < 1 - kRoundingAllowance)
        return "blurred";
    if (perScreenPixel > kMostPixelsPerScreenPixel)
        return "decoded larger than needed";
    return nullptr;
}

} // namespace

QPalette DarkDesktopPalette() {
    const QColor window(53, 53, 53);
    const QColor base(45, 45, 45);
    const QColor text(238, 238, 236);
    const QColor disabledText(145, 145, 145);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(130, 180, 255));
    palette.setColor(QPalette::LinkVisited, QColor(190, 150, 255));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

ScopedApplicationPalette::ScopedApplicationPalette(const QPalette& palette)
    : m_previous(QApplication::palette()) {
    QApplication::setPalette(palette);
}

ScopedApplicationPalette::~ScopedApplicationPalette() {
    QApplication::setPalette(m_previous);
}

double ContrastRatio(const QColor& first, const QColor& second) {
    const double one = RelativeLuminance(first);
    const double other = RelativeLuminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

std::vector<std::string> HardToReadTexts(QWidget& window) {
    const QImage shown = window.grab().toImage();
    std::vector<std::string> hard;
    for (const DrawnText& text : RecordDrawing(window).texts) {
        if (text.widget && !text.widget->isEnabled())
            continue;
        const QColor ground = GroundUnder(shown, text.area, text.ink);
        const QColor ink = Shown(text.ink, ground);
        const double contrast = ContrastRatio(ink, ground);
        if (contrast < kTextContrast)
            hard.push_back("\"" + text.text.toStdString() + "\" (" + Describe(text.widget) +
                           "): " + ink.name().toStdString() + " on " + ground.name().toStdString() +
                           ", contrast " + std::to_string(contrast).substr(0, 4));
    }
    return hard;
}

std::vector<std::string> BlurredOrOversizedPictures(QWidget& window) {
    std::vector<std::string> faults;
    for (const DrawnPicture& picture : RecordDrawing(window).pictures) {
        const double perScreenPixel = std::min(picture.sourcePixels.width() / picture.area.width(),
                                               picture.sourcePixels.height() / picture.area.height());
        if (const char* fault = Fault(perScreenPixel))
            faults.push_back(std::string(fault) + " (" + Describe(picture.widget) +
                             "): " + std::to_string(qRound(picture.sourcePixels.width())) + "x" +
                             std::to_string(qRound(picture.sourcePixels.height())) + " pixels on " +
                             std::to_string(qRound(picture.area.width())) + "x" +
                             std::to_string(qRound(picture.area.height())) + " screen pixels");
    }
    // A label brings a pixmap made for another ratio to the screen's itself before it draws it, so the
    // drawing shows as many pixels as the screen: its pixmap is judged as it was set.
    QList<QLabel*> labels = window.findChildren<QLabel*>();
    if (auto* label = qobject_cast<QLabel*>(&window))
        labels.append(label);
    for (const QLabel* label : labels) {
        const QPixmap pixmap = label->pixmap();
        if (!label->isVisible() || pixmap.isNull())
            continue;
        const double perScreenPixel = pixmap.devicePixelRatio() / label->devicePixelRatio();
        if (const char* fault = Fault(perScreenPixel))
            faults.push_back(std::string(fault) + " (" + Describe(label) + "): a pixmap made for ratio " +
                             std::to_string(pixmap.devicePixelRatio()).substr(0, 4) +
                             " on a screen of ratio " +
                             std::to_string(label->devicePixelRatio()).substr(0, 4));
    }
    return faults;
}

} // namespace vitrino::test

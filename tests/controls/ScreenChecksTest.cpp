#include "support/ScreenChecks.h"
#include "support/WidgetTestHelpers.h"

#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The checks the window tables rely on, shown a fault of each kind they must find.
namespace vitrino::test {
namespace {

TEST(ContrastRatio, FollowsWcag) {
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(90, 90, 90), QColor(90, 90, 90)), 1.0);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01); // just short of 4.5
}

struct TextCase {
    const char* label;
    QColor ink;
    QColor ground;
    bool enabled;
    bool hard; // found hard to read
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.label;
}

class HardToRead : public ::testing::TestWithParam<TextCase> {};

// A label on its own filled ground, as a dialog shows it.
TEST_P(HardToRead, IsFoundByTheInkAgainstTheGroundPaintedUnderIt) {
    const TextCase& c = GetParam();
    QLabel label(QStringLiteral("Figuren und Serien"));
    label.resize(200, 40);
    label.setAutoFillBackground(true);
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, c.ground);
    colours.setColor(QPalette::WindowText, c.ink);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, c.ink);
    label.setPalette(colours);
    label.setEnabled(c.enabled);
    ShowAndSettle(label);
    const std::vector<std::string> hard = HardToReadTexts(label);
    EXPECT_EQ(hard.size(), c.hard ? 1u : 0u) << (hard.empty() ? "" : hard.front());
}

INSTANTIATE_TEST_SUITE_P(
    Colours, HardToRead,
    ::testing::Values(TextCase{"BlackOnWhite", Qt::black, Qt::white, true, false},
                      TextCase{"WhiteOnWhite", Qt::white, Qt::white, true, true},
                      TextCase{"LightOnDarkGrey", QColor(238, 238, 236), QColor(53, 53, 53), true, false},
                      TextCase{"BlackOnDarkGrey", Qt::black, QColor(53, 53, 53), true, true},
                      TextCase{"GreyJustShortOnWhite", QColor(0x77, 0x77, 0x77), Qt::white, true, true},
                      TextCase{"DisabledGreyOnWhite", QColor(190, 190, 190), Qt::white, false, false}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.label; });

struct PictureCase {
    const char* label;
    int pixels;  // the pixmap's edge in its own pixels
    qreal ratio; // the ratio it is made for
    bool found;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.label;
}

class BlurredOrOversized : public ::testing::TestWithParam<PictureCase> {};

// A 48-point picture in a label: made for the screen's ratio it is fine; made for 1× on a 2× screen it
// is enlarged, and with four times the pixels it is decoded larger than needed.
TEST_P(BlurredOrOversized, IsFoundByThePixelsDrawnPerScreenPixelAtTheScreensRatio) {
    const PictureCase& c = GetParam();
    const qreal screen = ScaleFactorOfThisRun();
    QPixmap pixmap(QSize(c.pixels, c.pixels) * screen);
    pixmap.fill(Qt::darkCyan);
    pixmap.setDevicePixelRatio(c.ratio * screen);
    QLabel label;
    label.setPixmap(pixmap);
    ShowAndSettle(label);
    ASSERT_EQ(label.devicePixelRatio(), screen);
    const std::vector<std::string> faults = BlurredOrOversizedPictures(label);
    EXPECT_EQ(faults.size(), c.found ? 1u : 0u) << (faults.empty() ? "" : faults.front());
}

INSTANTIATE_TEST_SUITE_P(Pixels, BlurredOrOversized,
                         ::testing::Values(PictureCase{"MadeForTheScreen", 48, 1.0, false},
                                           PictureCase{"HalfThePixels", 24, 0.5, true},
                                           PictureCase{"FourTimesThePixels", 192, 4.0, true}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.label; });

} // namespace
} // namespace vitrino::test

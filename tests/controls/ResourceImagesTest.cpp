#include "controls/ResourceImages.h"
#include "support/GuiTestHelpers.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vitrino {
namespace {

// The pixels of a cut-out image that are not transparent equal those of the bitmap file at its place.
void ExpectPiecesOf(const std::vector<QPixmap>& images, const QString& file, QSize pixels) {
    const QImage strip = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(strip.isNull()) << file.toStdString();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage image = images[i].toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), pixels);
        int differing = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0 &&
                    (image.pixel(x, y) | 0xFF000000) !=
                        strip.pixel(static_cast<int>(i) * pixels.width() + x, y))
                    ++differing;
        EXPECT_EQ(differing, 0) << "image " << i << " of " << file.toStdString();
    }
}

struct StripCase {
    const char* label;
    int id;
    QSize imageSize;
    QColor transparent;
    qreal ratio;
    std::size_t count;
    const char* file; // the drawing the images are cut from
    qreal imageRatio;
};

void PrintTo(const StripCase& c, std::ostream* os) {
    *os << c.label;
}

class ImageStrip : public ::testing::TestWithParam<StripCase> {};

// Above ratio 1 the images come from the drawing at double size and carry ratio 2, so they take the
// room of the 1× images and are drawn sharp.
TEST_P(ImageStrip, IsCutFromTheDrawingForTheRatio) {
    const StripCase& c = GetParam();
    const std::vector<QPixmap> images = LoadImageStrip(c.id, c.imageSize, c.transparent, c.ratio);
    ASSERT_EQ(images.size(), c.count);
    for (const QPixmap& image : images) {
        EXPECT_EQ(image.devicePixelRatio(), c.imageRatio);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(c.imageSize));
    }
    ExpectPiecesOf(images, QString::fromLatin1(c.file), (QSizeF(c.imageSize) * c.imageRatio).toSize());
}

const QColor kRowKey(128, 0, 128);
const QColor kToolbarKey(255, 0, 255);

INSTANTIATE_TEST_SUITE_P(
    Ratios, ImageStrip,
    ::testing::Values(
        StripCase{"RecordImages", 140, {16, 16}, kRowKey, 1.0, 2, ":/res/bitmap140.png", 1.0},
        StripCase{"RecordImagesAtTwice", 140, {16, 16}, kRowKey, 2.0, 2, ":/res/bitmap140@2x.png", 2.0},
        StripCase{"RecordImagesAtOneAndAHalf", 140, {16, 16}, kRowKey, 1.5, 2, ":/res/bitmap140@2x.png", 2.0},
        StripCase{"OverviewToolbar", 145, {22, 20}, kToolbarKey, 1.0, 9, ":/res/bitmap145.png", 1.0},
        StripCase{"SeriesToolbarAtTwice", 142, {22, 20}, kToolbarKey, 2.0, 9, ":/res/bitmap142@2x.png", 2.0},
        StripCase{"BusySignAtTwice", 130, {16, 16}, kToolbarKey, 2.0, 1, ":/res/bitmap130@2x.png", 2.0}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return info.param.label; });

TEST(ImageStrip, AMissingBitmapGivesNoImagesAtAnyRatio) {
    for (const qreal ratio : {1.0, 2.0})
        EXPECT_TRUE(LoadImageStrip(4711, {16, 16}, kRowKey, ratio).empty()) << ratio;
}

// Every bitmap is drawn at 2× as well, twice as large as its 1× drawing.
TEST(BitmapResource, EveryBitmapHasItsDrawingAtDoubleSize) {
    for (const int id : {129, 130, 140, 142, 145, 147, 148, 154}) {
        const QPixmap plain = LoadBitmapResource(id, 1.0);
        const QPixmap sharp = LoadBitmapResource(id, 2.0);
        ASSERT_FALSE(plain.isNull()) << id;
        EXPECT_EQ(plain.devicePixelRatio(), 1.0) << id;
        EXPECT_EQ(sharp.size(), plain.size() * 2) << id;
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << id;
    }
}

TEST(IconStrip, EveryIconHoldsTheDrawingForEachRatio) {
    const std::vector<QIcon> icons = LoadIconStrip(145, {22, 20}, kToolbarKey);
    ASSERT_EQ(icons.size(), 9u);
    for (const qreal ratio : {1.0, 2.0}) {
        std::vector<QPixmap> shown;
        for (const QIcon& icon : icons)
            shown.push_back(icon.pixmap(QSize(22, 20), ratio));
        for (const QPixmap& pixmap : shown)
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        ExpectPiecesOf(shown,
                       ratio > 1 ? QStringLiteral(":/res/bitmap145@2x.png")
                                 : QStringLiteral(":/res/bitmap145.png"),
                       QSize(22, 20) * ratio);
    }
}

} // namespace
} // namespace vitrino

namespace vitrino {
namespace {

// The hand over links is drawn for the screen's ratio, takes the room of its 1× drawing and points
// with its finger tip.
TEST(LinkCursor, IsDrawnForTheRatioWithItsHotSpotAtTheFingerTip) {
    for (const qreal ratio : {1.0, 2.0}) {
        const QCursor cursor = LinkCursor(ratio);
        EXPECT_EQ(cursor.pixmap().devicePixelRatio(), ratio);
        EXPECT_EQ(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32)) << ratio;
        EXPECT_EQ(cursor.hotSpot(), QPoint(6, 1)) << ratio;
    }
}

} // namespace
} // namespace vitrino

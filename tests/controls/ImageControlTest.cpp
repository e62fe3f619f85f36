/*
 * Checks the way of a picture from its file to the screen: its path is built, the file is decoded
 * no larger than needed, and the result is fitted into the control and painted on white.
 * FitPicture and DecodePictureToFit are tested as functions with tables of sizes, CImageControl by
 * loading generated files and reading its pixels. A load that fails has to drop the picture held
 * before. The last test joins the parts by recording how many pixels the control draws at two
 * sizes.
 */
#include "controls/CImageControl.h"
#include "controls/PictureDecoding.h"
#include "controls/PictureFitting.h"
#include "model/PictureName.h"
#include "platform/BaseDirectory.h"
#include "qt/QtText.h"
#include "support/GuiTestHelpers.h"
#include "support/PaintRecorder.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace vitrino {
namespace {

struct FitCase {
    QSize client;
    QSize picture;
    QRect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.picture.width() << "x" << c.picture.height() << " in " << c.client.width() << "x"
        << c.client.height();
}

class PicturePlacement : public ::testing::TestWithParam<FitCase> {};

TEST_P(PicturePlacement, IsCentredReducedAndNeverEnlarged) {
    EXPECT_EQ(FitPicture(GetParam().client, GetParam().picture), GetParam().expected);
}

// 400 x 300 in 200 x 200 is halved to 200 x 150, and the 50 rows left over put it at y = 25. 100 x
// 50 already fits, so it keeps its size and is only centred. For 3000 x 1 in 10 x 10 the height of
// 10 / 3000 is rounded down to 0, which gives y = 5 and an empty rectangle. A picture without a
// size gives a null rectangle.
INSTANTIATE_TEST_SUITE_P(Sizes, PicturePlacement,
                         ::testing::Values(FitCase{{200, 200}, {400, 300}, QRect(0, 25, 200, 150)},
                                           FitCase{{200, 200}, {100, 50}, QRect(50, 75, 100, 50)},
                                           FitCase{{150, 150}, {300, 100}, QRect(0, 50, 150, 50)},
                                           FitCase{{150, 150}, {150, 150}, QRect(0, 0, 150, 150)},
                                           FitCase{{10, 10}, {3000, 1}, QRect(0, 5, 10, 0)},
                                           FitCase{{200, 200}, {0, 0}, QRect()}));

// Pictures are written into a temporary folder for each test.
class ImageControlTest : public ::testing::Test {
protected:
    ImageControlTest() { m_control.resize(200, 200); }

    // The path of a picture written into the test's folder.
    std::string Picture(const char* name, QSize size, const char* format) {
        const std::string path = m_folder.File(name);
        test::WritePicture(path, size, format);
        return path;
    }
    void Truncate(const std::string& path, qint64 bytes) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.resize(bytes));
    }

    test::TempDir m_folder;
    CImageControl m_control;
};

TEST_F(ImageControlTest, AJpegIsDrawnInItsFittedPlaceOnWhite) {
    ASSERT_TRUE(m_control.LoadPicture(Picture("bild.jpg", {400, 300}, "JPEG")));
    test::ShowAndSettle(m_control);
    const QImage shot = test::Screenshot(m_control);
    // In the control of 200 x 200 the picture fills rows 25 to 174, so rows 10 and 190 show the
    // ground and row 100 the picture.
    EXPECT_EQ(shot.pixelColor(100, 10), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(100, 190), QColor(Qt::white));
    // JPEG changes colours slightly, so the red is checked against limits and not against an exact
    // value.
    EXPECT_GT(shot.pixelColor(100, 100).red(), 150);
    EXPECT_LT(shot.pixelColor(100, 100).green(), 60);
}

TEST_F(ImageControlTest, MissingOrCorruptFilesLeaveTheControlWhite) {
    // A picture is loaded first, so that HasPicture can show that the failed load dropped it.
    ASSERT_TRUE(m_control.LoadPicture(Picture("bild.png", {50, 50}, "PNG")));
    EXPECT_FALSE(m_control.LoadPicture(m_folder.File("fehlt.jpg")));
    EXPECT_FALSE(m_control.HasPicture());

    test::WriteAllBytes(m_folder.File("kaputt.jpg"),
                        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'});
    EXPECT_FALSE(m_control.LoadPicture(m_folder.File("kaputt.jpg")));
    test::ShowAndSettle(m_control);
    EXPECT_EQ(test::Screenshot(m_control).pixelColor(100, 100), QColor(Qt::white));
}

// Selecting an object whose picture cannot be read must not leave the previous one on the screen.
TEST_F(ImageControlTest, AFailedLoadClearsThePictureOnTheScreen) {
    ASSERT_TRUE(m_control.LoadPicture(Picture("bild.png", {200, 200}, "PNG")));
    test::ShowAndSettle(m_control);
    ASSERT_EQ(test::OnScreen(m_control).pixelColor(100, 100), QColor(200, 0, 0));

    EXPECT_FALSE(m_control.LoadPicture(m_folder.File("fehlt.jpg")));
    // Handles only the events that are pending: the failed load itself has to ask for the repaint.
    // Screenshot would not do here, because grabbing paints the widget anew and would hide an old
    // picture left on the screen.
    QApplication::processEvents();
    const QImage shown = test::OnScreen(m_control);
    for (const QPoint point : {QPoint(0, 0), QPoint(100, 100), QPoint(199, 199)})
        EXPECT_EQ(shown.pixelColor(point), QColor(Qt::white)) << point.x() << "," << point.y();
}

TEST_F(ImageControlTest, ATruncatedJpegNeverFails) {
    const std::string path = Picture("halb.jpg", {300, 300}, "JPEG");
    Truncate(path, QFile(QString::fromStdString(path)).size() / 2);
    // The result is not checked, as half a file may decode in part or not at all; either way the
    // control must still be able to paint.
    m_control.LoadPicture(path);
    test::ShowAndSettle(m_control);
    EXPECT_EQ(test::Screenshot(m_control).size(), QSize(200, 200));
}

TEST_F(ImageControlTest, ClearPictureEmptiesTheControl) {
    m_control.LoadPicture(Picture("bild.jpg", {20, 20}, "JPEG"));
    m_control.ClearPicture();
    EXPECT_FALSE(m_control.HasPicture());
}

// An object without a picture name shows the empty area; one with a name shows its picture.
TEST_F(ImageControlTest, ShowPictureLoadsAPathAndClearsForNone) {
    m_control.ShowPicture(Picture("bild.png", {20, 20}, "PNG"));
    EXPECT_TRUE(m_control.HasPicture());
    m_control.ShowPicture({});
    EXPECT_FALSE(m_control.HasPicture());
}

} // namespace
} // namespace vitrino

namespace vitrino {
namespace {

// The base directory comes as the file system spells it (UTF-8 here), the picture name in
// Windows-1252: the picture's path leads to the one file, and paths pass to Qt and back unchanged.
TEST(PicturePaths, BaseDirectoryBeyondAsciiAndAWindows1252Name) {
    test::TempDir folder;
    const std::filesystem::path base = folder.Path() / "j\xC3\xBCrgen";
    std::filesystem::create_directories(base / "bilder");
    // The file name is written in UTF-8, where its second letter takes two bytes. Below, the same
    // name is passed in Windows-1252 with one byte for it, and PicturePath has to convert it.
    ASSERT_TRUE(test::WritePicture(base / "bilder" / "B\xC3\xA4r.png"));

    test::ScopedBaseDirectory scoped(base);
    CImageControl control;
    EXPECT_TRUE(control.LoadPicture(PicturePath("B\xE4r.png")));
    // The first letter of this name does not exist in Windows-1252, so a detour through that
    // encoding would lose it.
    EXPECT_EQ(PathToQString("/anderswo/\xC5\x81ukasz"), QString::fromUtf8("/anderswo/\xC5\x81ukasz"));
    EXPECT_EQ(PathFromQString(QString::fromUtf8("/anderswo/\xC5\x81ukasz")), "/anderswo/\xC5\x81ukasz");
}

} // namespace
} // namespace vitrino

namespace vitrino {
namespace {

struct DecodeCase {
    const char* label;
    QSize stored;
    QImageIOHandler::Transformation turn; // the orientation tag written with the picture
    // An invalid size asks for the whole picture.
    QSize box;
    QSize decoded;  // the image's pixels
    QSize fullSize; // the whole picture as shown
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.label;
}

class PictureDecoding : public ::testing::TestWithParam<DecodeCase> {};

// The picture is decoded reduced to its place, never enlarged, and as its orientation tag turns it.
TEST_P(PictureDecoding, GivesThePictureNoLargerThanItsPlace) {
    const DecodeCase& c = GetParam();
    test::TempDir folder;
    const std::string path = folder.File("bild.jpg");
    QImage picture(c.stored, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QImageWriter writer(QString::fromStdString(path), "jpeg");
    // Has to be set before write. The pixels stay as stored, and the reader has to apply the turn.
    writer.setTransformation(c.turn);
    ASSERT_TRUE(writer.write(picture)) << writer.errorString().toStdString();

    const DecodedPicture decoded = DecodePictureToFit(path, c.box);
    EXPECT_EQ(decoded.image.size(), c.decoded);
    EXPECT_EQ(decoded.fullSize, c.fullSize);
}

constexpr auto kAsStored = QImageIOHandler::TransformationNone;
constexpr auto kTurned = QImageIOHandler::TransformationRotate90;

// The box applies to the picture as shown: 1200 x 600 turned by 90 degrees is 600 x 1200, which
// fits into 200 x 200 as 100 x 200. The full size is also the one after the turn. A box larger
// than the picture changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Places, PictureDecoding,
    ::testing::Values(
        DecodeCase{"ReducedToItsPlace", {1200, 900}, kAsStored, {200, 200}, {200, 150}, {1200, 900}},
        DecodeCase{"ForARatioOfTwo", {1200, 900}, kAsStored, {400, 400}, {400, 300}, {1200, 900}},
        DecodeCase{"NeverEnlarged", {120, 90}, kAsStored, {400, 400}, {120, 90}, {120, 90}},
        DecodeCase{"TurnedUpright", {1200, 600}, kTurned, {200, 200}, {100, 200}, {600, 1200}},
        DecodeCase{"WholeWithoutAPlace", {300, 200}, kAsStored, {}, {300, 200}, {300, 200}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.label; });

TEST(PictureDecoding, AFileThatIsNoPictureGivesNone) {
    test::TempDir folder;
    test::WriteAllBytes(folder.File("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'});
    for (const std::string& path : {folder.File("kaputt.jpg"), folder.File("fehlt.jpg")})
        EXPECT_TRUE(DecodePictureToFit(path, {200, 200}).image.isNull()) << path;
}

// The control draws the photo from as many pixels as the screen shows, decoded anew when it grows.
TEST(ImageControl, APhotoIsDecodedForItsPlaceAndAgainWhenResizedAtTheScreensRatio) {
    test::TempDir folder;
    const std::string path = folder.File("foto.jpg");
    ASSERT_TRUE(test::WritePicture(path, {1200, 900}, "JPEG"));
    CImageControl control;
    control.resize(200, 200);
    ASSERT_TRUE(control.LoadPicture(path));
    const qreal ratio = test::ScaleFactorOfThisRun();
    // The file is loaded once, at 200 x 200, so the step to 400 finds a picture decoded too small
    // and the control has to decode it again by itself.
    for (const int edge : {200, 400}) {
        control.resize(edge, edge);
        test::ShowAndSettle(control);
        ASSERT_EQ(control.devicePixelRatio(), ratio);
        const test::Drawing drawing = test::RecordDrawing(control);
        ASSERT_EQ(drawing.pictures.size(), 1u) << edge;
        // The picture is 4:3, so its height is three quarters of the edge: at a ratio of 2 the
        // edge 200 needs 400 x 300 pixels.
        const QSizeF shown = QSizeF(edge, edge * 3 / 4) * ratio;
        // Equal source and target sizes mean that painting neither enlarges nor reduces the
        // decoded picture.
        EXPECT_EQ(drawing.pictures[0].sourcePixels, shown) << edge;
        EXPECT_EQ(drawing.pictures[0].area.size(), shown) << edge;
    }
}

} // namespace
} // namespace vitrino

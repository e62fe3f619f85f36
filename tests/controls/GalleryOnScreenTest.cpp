#include "GalleryPages.h"
#include "support/ScreenChecks.h"
#include "support/TestSupport.h"
#include "support/WidgetTestHelpers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vitrino {

void PrintTo(const GalleryPage& page, std::ostream* out) {
    *out << page.name;
}

namespace {

// Every control of the gallery, each on its own page as a dialog would hold it.
class GalleryOnScreenTest : public ::testing::TestWithParam<GalleryPage> {
protected:
    std::unique_ptr<QWidget> Show() {
        std::unique_ptr<QWidget> page =
            GetParam().make(QDir(QString::fromStdString(m_folder.Path().string())));
        test::ShowAndSettle(*page);
        return page;
    }
    QString Name() const { return QStringLiteral("gallery-") + QLatin1String(GetParam().name); }

    test::TempDir m_folder;
};

// On a dialog of a dark desktop theme each control's texts keep their contrast: whether the control
// paints its own ground or takes the dialog's.
TEST_P(GalleryOnScreenTest, EveryTextIsReadableOnADarkDesktop) {
    const test::ScopedApplicationPalette dark(test::DarkDesktopPalette());
    const std::unique_ptr<QWidget> page = Show();
    test::SaveScreenshotIfAsked(*page, QStringLiteral("dunkel-") + Name());
    EXPECT_EQ(test::HardToReadTexts(*page), std::vector<std::string>{});
}

TEST_P(GalleryOnScreenTest, EveryPictureIsSharpAtTheScreensRatio) {
    const std::unique_ptr<QWidget> page = Show();
    ASSERT_EQ(page->devicePixelRatio(), test::ScaleFactorOfThisRun());
    test::SaveScreenshotIfAsked(*page, Name());
    EXPECT_EQ(test::BlurredOrOversizedPictures(*page), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Controls, GalleryOnScreenTest, ::testing::ValuesIn(GalleryPages()),
                         [](const ::testing::TestParamInfo<GalleryPage>& info) { return info.param.name; });

} // namespace
} // namespace vitrino

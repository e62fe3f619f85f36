/*
 * Checks the info dialog by its visible results: the markup it shows, the link inside that markup
 * and the button that ends it. The fixture puts a fixed clock in place ahead of the dialog and
 * records the addresses that a click opens. Tests that look at the laid-out text or its links must
 * go through ShownText first, because no layout exists until the dialog has been painted.
 */
#include "views/CInfoDlg.h"

#include "controls/CMarkupTextControl.h"
#include "support/GuiTestHelpers.h"
#include "support/RecordingStarter.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"
#include "views/DialogBuilder.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

class CInfoDlgTest : public ::testing::Test {
protected:
    CMarkupTextControl* ShownText() {
        ShowAndSettle(m_dialog); // the text is laid out when it is painted
        return DlgItem<CMarkupTextControl>(&m_dialog, 1025);
    }

    FixedClock m_clock{{1, 1, 2031}};
    CInfoDlg m_dialog;
    RecordingBrowser m_browser;
};

TEST_F(CInfoDlgTest, ShowsTheBitmapTheVersionAndThisYear) {
    EXPECT_EQ(Utf8FromCp1252(InfoText()),
              "<bmp154><tab40><strong>Vitrino-Manager II  Version 2.00</strong><br><br>"
              "<tab40>© 2031, alle Rechte vorbehalten.<br>"
              "<tab40>Im Internet: http://www.vitrino.example/<br>"
              "<tab40>Neuigkeiten und neue Kataloge finden Sie dort und im Menü \"Programm\" unter "
              "\"Internetupdate\".<br><br>"
              "<tab40>Vielen Dank an alle Sammlerinnen und Sammler für ihre Hinweise und Bilder!");
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Info Vitrino-Manager II"));
    const CMarkupTextControl* text = ShownText();
    EXPECT_EQ(text->WindowText(), InfoText());
    EXPECT_EQ(text->ScrollMaximum(), 0) << "every line fits without scrolling";
}

TEST_F(CInfoDlgTest, TheWebAddressIsALinkToTheBrowser) {
    CMarkupTextControl* text = ShownText();
    ASSERT_EQ(text->Layout().links.size(), 1u);
    // The size check above guards this index: without a link, links[0] would be out of range.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->Layout().links[0].rect.center());
    EXPECT_EQ(m_browser.Opened(), std::vector<std::string>{"http://www.vitrino.example/"});
}

TEST_F(CInfoDlgTest, SchliessenEndsTheDialog) {
    m_dialog.show();
    // The spy counts only signals emitted after its construction, so it has to exist before the
    // click.
    QSignalSpy finished(&m_dialog, &QDialog::finished);
    auto* close = DlgItem<QPushButton>(&m_dialog, 1);
    EXPECT_EQ(close->text(), QStringLiteral("&Schliessen"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(m_dialog.isVisible());
}

} // namespace
} // namespace vitrino::test

/*
 * Assembles the setup's window: the button texts, the painted side band and the pages for a new
 * installation or an update. The pages keep references to the wizard's context and folder string;
 * the directory page fills in the folder and the finish page reads it.
 */
#include "CSetupWizard.h"

#include "CPage0.h"
#include "CPage1.h"
#include "CPage3.h"
#include "PageWidgets.h"
#include "qt/RatioPixmap.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

namespace vitrino {
namespace {

// The band beside the pages, as tall as the wizard: the showcase (the wizard's watermark) on a
// gradient of the collection's colours.
class SidePanel final : public QWidget {
public:
    explicit SidePanel(QWidget* parent) : QWidget(parent) { setFixedWidth(164); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
        gradient.setColorAt(1, QColor(0xf2, 0xa9, 0x00));
        painter.fillRect(rect(), gradient);
        // Centred by the size on screen, not by pixels: a pixmap 200 pixels wide with ratio 2
        // counts as 100, so x is (164 - 100) / 2 = 32.
        const QPixmap watermark =
            LoadPixmapForRatio(QStringLiteral(":/setup/bitmap1004.png"), devicePixelRatio());
        painter.drawPixmap(QPointF((width() - watermark.deviceIndependentSize().width()) / 2, 40), watermark);
    }
};

} // namespace

CSetupWizard::CSetupWizard(SetupContext context, bool update, QWidget* parent)
    : QWizard(parent), m_context(std::move(context)) {
    setWizardStyle(QWizard::ClassicStyle);
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoBackButtonOnLastPage);
    setSideWidget(new SidePanel(this));
    setWindowIcon(QIcon(QStringLiteral(":/setup/icon128.png")));
    setButtonText(QWizard::BackButton, SetupText(StringId::SetupZurueck));
    setButtonText(QWizard::NextButton, SetupText(StringId::SetupWeiter));
    setButtonText(QWizard::CancelButton, SetupText(StringId::SetupAbbrechen));
    setButtonText(QWizard::FinishButton, SetupText(StringId::SetupBeenden));

    // By default QWizard starts at the lowest page id and goes on to the next higher one, so the
    // order of the Page enum is the order of the pages.
    if (!update)
        setPage(kLizenz, new CPage0(this));
    // Pages must get the member m_context: the parameter has been moved from and ends with this
    // constructor.
    setPage(kVerzeichnis, new CPage1(m_context, update, m_installed, this));
    if (!update)
        setPage(kFertig, new CPage3(m_context, m_installed, this));

    connect(this, &QWizard::currentIdChanged, this, [this] {
        // There is no current page while the wizard's id is -1.
        if (currentPage())
            setWindowTitle(currentPage()->property("caption").toString());
    });
}

} // namespace vitrino

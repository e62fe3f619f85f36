#include "CSetupWizard.h"

#include "CPage0.h"
#include "CPage1.h"
#include "CPage3.h"
#include "PageWidgets.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace vitrino {
namespace {

// The band beside the pages, as tall as the wizard: the program's icon on a gradient of the
// collection's colours.
class SidePanel final : public QWidget {
public:
    explicit SidePanel(QWidget* parent) : QWidget(parent), m_icon(QStringLiteral(":/setup/icon128.png")) {
        setFixedWidth(164);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
        gradient.setColorAt(1, QColor(0xf2, 0xa9, 0x00));
        painter.fillRect(rect(), gradient);
        painter.drawPixmap((width() - m_icon.width()) / 2, 40, m_icon);
    }

private:
    QPixmap m_icon;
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

    if (!update)
        setPage(kLizenz, new CPage0(this));
    setPage(kVerzeichnis, new CPage1(m_context, update, m_installed, this));
    if (!update)
        setPage(kFertig, new CPage3(m_context, m_installed, this));

    connect(this, &QWizard::currentIdChanged, this, [this] {
        if (currentPage())
            setWindowTitle(currentPage()->property("caption").toString());
    });
}

} // namespace vitrino

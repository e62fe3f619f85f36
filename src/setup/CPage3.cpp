/*
 * Builds the wizard's closing page and, on Finish, checks the components, records the installation
 * and makes the shortcuts, in that order. If either of the first two steps fails, the wizard stays
 * on the page and Finish can be pressed again. The folder is held by reference because it is still
 * empty when the page is constructed.
 */
#include "CPage3.h"

#include "DesktopShortcuts.h"
#include "PageWidgets.h"
#include "platform/Messages.h"
#include "qt/RatioPixmap.h"
#include "res/MessageStyles.h"
#include "res/StringTable.h"
#include "startup/InstallationRecord.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWizard>

namespace vitrino {

CPage3::CPage3(const SetupContext& context, const std::string& installed, QWidget* parent)
    : QWizardPage(parent), m_context(context), m_installed(installed) {
    setProperty("caption", SetupText(StringId::StartmenueSeitenTitel));
    setFinalPage(true);
    QHBoxLayout* row = IconRow(this);
    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);
    column->addWidget(TextLabel(StringId::InstallationFertig, kFertig, this));
    column->addSpacing(12);
    auto* startSymbol = new QLabel(this);
    startSymbol->setPixmap(LoadPixmapForRatio(QStringLiteral(":/setup/bitmap131.png"), devicePixelRatio()));
    column->addWidget(startSymbol, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void CPage3::initializePage() {
    // Set here and not in the constructor, where wizard() is still null.
    wizard()->setButtonText(QWizard::FinishButton, SetupText(StringId::SetupBeenden));
}

// The shortcuts come last: none may start an installation the registry does not know.
bool CPage3::validatePage() {
    if (!m_context.system.initializeComponents()) {
        ShowMessage(LoadString(StringId::StartmenueFehler), message_style::kRefusal);
        return false;
    }
    if (!RecordInstallation(m_installed))
        return false;
    // The result is not used: Finish closes the wizard even when no shortcut was made.
    CreateShortcuts(m_installed, m_context.system.shellFolders());
    return true;
}

} // namespace vitrino

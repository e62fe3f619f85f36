#include "CPage3.h"

#include "DesktopShortcuts.h"
#include "PageWidgets.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "res/StringTable.h"

#include <QHBoxLayout>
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
    column->addStretch(1);
}

void CPage3::initializePage() {
    wizard()->setButtonText(QWizard::FinishButton, SetupText(StringId::SetupBeenden));
}

bool CPage3::validatePage() {
    Registry& registry = GetRegistry();
    registry.WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 1);
    if (!m_context.system.initializeComponents()) {
        ShowMessage(LoadString(StringId::StartmenueFehler), {MessageIcon::Warning});
        return false;
    }
    CreateShortcuts(m_installed, m_context.system.shellFolders());
    registry.WriteProfileString(kRegistryProgramm, kRegistryPath, m_installed);
    return true;
}

} // namespace vitrino

#pragma once

#include "SetupContext.h"

#include <QWizard>

#include <string>

namespace vitrino {

// The setup's wizard: licence agreement, directory and finish page, or in update mode the directory
// page alone. The title bar shows the current page's caption.
class CSetupWizard final : public QWizard {
    Q_OBJECT
public:
    enum Page { kLizenz, kVerzeichnis, kFertig };

    CSetupWizard(SetupContext context, bool update, QWidget* parent = nullptr);

    // The installation folder (ending in "/") once the files are in place, else empty.
    const std::string& InstalledDirectory() const { return m_installed; }

private:
    SetupContext m_context;
    std::string m_installed;
};

} // namespace vitrino

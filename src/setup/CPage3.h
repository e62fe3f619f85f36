#pragma once

#include "SetupContext.h"

#include <QWizardPage>

#include <string>

namespace vitrino {

// The end of a new installation: Finish ("Beenden") registers the installation and makes the
// shortcuts; Cancel leaves both undone, and so does a registration that cannot be written, which keeps
// the page.
class CPage3 final : public QWizardPage {
    Q_OBJECT
public:
    enum Control { kFertig = 1002 };

    // installed is the folder the directory page filled in.
    CPage3(const SetupContext& context, const std::string& installed, QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override;

private:
    const SetupContext& m_context;
    const std::string& m_installed;
};

} // namespace vitrino

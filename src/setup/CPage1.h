#pragma once

#include "SetupContext.h"

#include <QWizardPage>

#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace vitrino {

// The installation folder: makes it and copies the program files into it. In update mode it is the
// wizard's only page: it installs over the registered installation and starts the program there.
class CPage1 final : public QWizardPage {
    Q_OBJECT
public:
    enum Control {
        kVerzeichnis = 1000,
        kUeberschrift = 1001,
        kHinweis = 1002,
        kInstallierenNach = 1003,
        kLaeuft = 1004,
        kFortschritt = 1005,
        kUpdateHinweis = 1009
    };

    // installed receives the installation folder (ending in "/") once the files are copied.
    CPage1(const SetupContext& context, bool update, std::string& installed, QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override;

private:
    bool Install();
    bool Update();
    bool CopyProgramFiles();

    const SetupContext& m_context;
    const bool m_update;
    std::string m_directory;
    std::string& m_installed;
    QLineEdit* m_edit;
    QLabel* m_laeuft;
    QProgressBar* m_fortschritt;
};

} // namespace vitrino

#pragma once

#include <QWizardPage>

class QCheckBox;

namespace vitrino {

// The licence agreement: the wizard goes on only once the check box is ticked.
class CPage0 final : public QWizardPage {
    Q_OBJECT
public:
    enum Control { kWillkommen = 1002, kVertrag = 1004, kEinverstanden = 1005 };

    explicit CPage0(QWidget* parent = nullptr);
    bool validatePage() override;

private:
    QCheckBox* m_einverstanden;
};

} // namespace vitrino

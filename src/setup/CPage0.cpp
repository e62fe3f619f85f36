/*
 * Shows the licence agreement and holds the wizard on this page until the user accepts it. The
 * constructor builds the whole page once; afterwards the state of the check box is all that
 * counts. QWizard calls validatePage when the user wants to go on, and the answer decides whether
 * the page changes.
 */
#include "CPage0.h"

#include "PageWidgets.h"
#include "SetupControls.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringTable.h"

#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vitrino {

// Only the check box is kept as a member, because validatePage reads it later. The other widgets
// need no pointer: they belong to the page through their Qt parent and are deleted with it.
CPage0::CPage0(QWidget* parent) : QWizardPage(parent), m_einverstanden(new QCheckBox(this)) {
    // Stored as a dynamic property and not with setTitle, which would make QWizard draw its own
    // header above the page.
    setProperty("caption", SetupText(StringId::LizenzSeitenTitel));
    QHBoxLayout* row = IconRow(this);
    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);

    QLabel* welcome = TextLabel(StringId::LizenzWillkommen, kWillkommen, this);
    // Works on a copy of the label's font, so that family and size stay as they are and only the
    // weight changes.
    QFont bold = welcome->font();
    bold.setBold(true);
    welcome->setFont(bold);
    column->addWidget(welcome);
    column->addWidget(TextLabel(StringId::LizenzBitte, 0, this));

    auto* agreement = new QPlainTextEdit(SetupText(StringId::Lizenzvertrag), this);
    agreement->setReadOnly(true);
    SetControlId(agreement, kVertrag);
    // The stretch factor gives the agreement the spare height, so a larger window shows more of
    // the contract.
    column->addWidget(agreement, 1);

    m_einverstanden->setText(SetupText(StringId::LizenzEinverstanden));
    SetControlId(m_einverstanden, kEinverstanden);
    column->addWidget(m_einverstanden);
}

bool CPage0::validatePage() {
    // A QCheckBox starts unticked, so acceptance takes an action by the user.
    if (m_einverstanden->isChecked())
        return true;
    ShowMessage(LoadString(StringId::LizenzNichtAkzeptiert), message_style::kRefusal);
    // False keeps the wizard on this page with everything as it was, so the user can tick the box
    // and try again.
    return false;
}

} // namespace vitrino

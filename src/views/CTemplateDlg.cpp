/*
 * Provides the common start of small template dialogs: the controls are built, OK and Abbrechen
 * are connected, and a derived class then looks up its own controls by id. That order matters,
 * because DlgItem can find a control only after BuildFromTemplate has run.
 */
#include "CTemplateDlg.h"

#include "DialogBuilder.h"
#include "DirectoryButton.h"
#include "qt/QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vitrino {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kDirectoryEdit = 1020;
constexpr int kDirectoryButton = 1050;

} // namespace

CTemplateDlg::CTemplateDlg(int templateId, QWidget* parent) : QDialog(parent) {
    BuildFromTemplate(this, templateId);
    // QDialog::accept is virtual, so a click reaches an override such as CTauschDlg::accept.
    connect(DlgItem<QPushButton>(this, kOk), &QPushButton::clicked, this, &QDialog::accept);
    connect(DlgItem<QPushButton>(this, kCancel), &QPushButton::clicked, this, &QDialog::reject);
}

CVerzeichnisDlg::CVerzeichnisDlg(int templateId, const std::string& initialDirectory, QWidget* parent)
    : CTemplateDlg(templateId, parent) {
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setWordWrap(true);
    m_directory = DlgItem<QLineEdit>(this, kDirectoryEdit);
    // Both results are dereferenced, so the template given must contain the edit and the button.
    ConnectDirectoryButton(*DlgItem<QPushButton>(this, kDirectoryButton), *m_directory);
    m_directory->setText(PathToQString(initialDirectory));
}

// Gives the field's present text, neither trimmed nor checked for existence.
std::string CVerzeichnisDlg::GetVerzeichnis() const {
    return PathFromQString(m_directory->text());
}

} // namespace vitrino

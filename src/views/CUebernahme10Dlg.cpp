#include "CUebernahme10Dlg.h"

#include "DialogBuilder.h"
#include "DirectoryButton.h"
#include "desktop/QtText.h"
#include "interchange/Uebernahme10.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vitrino {
namespace {

constexpr int kTemplate = 139;
constexpr int kDirectoryEdit = 1020;
constexpr int kDirectoryButton = 1050;
constexpr int kOk = 1;
constexpr int kCancel = 2;

} // namespace

CUebernahme10Dlg::CUebernahme10Dlg(QWidget* parent) : QDialog(parent) {
    BuildFromTemplate(this, kTemplate);
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setWordWrap(true);
    m_directory = DlgItem<QLineEdit>(this, kDirectoryEdit);
    ConnectDirectoryButton(*DlgItem<QPushButton>(this, kDirectoryButton), *m_directory);
    m_directory->setText(QDir::homePath() + QStringLiteral("/vitrino"));
    connect(DlgItem<QPushButton>(this, kOk), &QPushButton::clicked, this, &QDialog::accept);
    connect(DlgItem<QPushButton>(this, kCancel), &QPushButton::clicked, this, &QDialog::reject);
}

std::string CUebernahme10Dlg::GetVerzeichnis() const {
    return PathFromQString(m_directory->text());
}

bool RunDatenuebernahme(QWidget* parent) {
    if (!ConfirmDatenuebernahme())
        return false;
    CUebernahme10Dlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Datenuebernahme(dialog.GetVerzeichnis());
    return true;
}

} // namespace vitrino

#include "CSicherungsDlg.h"

#include "DialogBuilder.h"
#include "DirectoryButton.h"
#include "desktop/QtText.h"
#include "interchange/Datensicherung.h"
#include "startup/CEinstellungsDatei.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vitrino {
namespace {

constexpr int kDirectoryEdit = 1020;
constexpr int kDirectoryButton = 1050;
constexpr int kOk = 1;
constexpr int kCancel = 2;

} // namespace

CSicherungsDlg::CSicherungsDlg(int templateId, QWidget* parent) : QDialog(parent) {
    BuildFromTemplate(this, templateId);
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setWordWrap(true);
    m_directory = DlgItem<QLineEdit>(this, kDirectoryEdit);
    ConnectDirectoryButton(*DlgItem<QPushButton>(this, kDirectoryButton), *m_directory);
    m_directory->setText(PathToQString(CEinstellungsDatei().Get(settings::Backup)));
    connect(DlgItem<QPushButton>(this, kOk), &QPushButton::clicked, this, &QDialog::accept);
    connect(DlgItem<QPushButton>(this, kCancel), &QPushButton::clicked, this, &QDialog::reject);
}

std::string CSicherungsDlg::GetVerzeichnis() const {
    return PathFromQString(m_directory->text());
}

void CSicherungsDlg::accept() {
    if (Run(GetVerzeichnis())) {
        QDialog::accept();
        return;
    }
    m_directory->setFocus();
}

CDatenSichernDlg::CDatenSichernDlg(QWidget* parent) : CSicherungsDlg(167, parent) {}

bool CDatenSichernDlg::Run(const std::string& directory) {
    if (!DatenSichern(directory))
        return false;
    CEinstellungsDatei().Set(settings::Backup, WithTrailingSeparator(directory));
    return true;
}

CDatenRestoreDlg::CDatenRestoreDlg(QWidget* parent) : CSicherungsDlg(168, parent) {}

bool CDatenRestoreDlg::Run(const std::string& directory) {
    return DatenWiederherstellen(directory) != 0;
}

} // namespace vitrino

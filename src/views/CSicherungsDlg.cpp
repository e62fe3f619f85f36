/*
 * Runs a backup or restore on the directory chosen in the dialog: accept() passes it to the
 * derived class's Run and closes only on true. Both dialogs start with the stored backup
 * directory, but only a backup stores a new one.
 */
#include "CSicherungsDlg.h"

#include "interchange/Datensicherung.h"
#include "startup/CEinstellungsDatei.h"

#include <QLineEdit>

namespace vitrino {

CSicherungsDlg::CSicherungsDlg(int templateId, QWidget* parent)
    : CVerzeichnisDlg(templateId, CEinstellungsDatei().Get(settings::Backup), parent) {}

void CSicherungsDlg::accept() {
    if (Run(GetVerzeichnis())) {
        QDialog::accept();
        return;
    }
    DirectoryEdit()->setFocus();
}

CDatenSichernDlg::CDatenSichernDlg(QWidget* parent) : CSicherungsDlg(167, parent) {}

bool CDatenSichernDlg::Run(const std::string& directory) {
    if (!DatenSichern(directory))
        return false;
    // A failed backup has returned already, so the remembered directory stays.
    CEinstellungsDatei().Set(settings::Backup, WithTrailingSeparator(directory));
    return true;
}

CDatenRestoreDlg::CDatenRestoreDlg(QWidget* parent) : CSicherungsDlg(168, parent) {}

bool CDatenRestoreDlg::Run(const std::string& directory) {
    return DatenWiederherstellen(directory) != 0;
}

} // namespace vitrino

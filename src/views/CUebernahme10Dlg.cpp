/*
 * Runs the take-over in three steps, confirmation, choice of directory and the take-over itself,
 * and stops before the last one when either of the first two is declined.
 */
#include "CUebernahme10Dlg.h"

#include "interchange/Uebernahme10.h"
#include "qt/QtText.h"

#include <QDir>

namespace vitrino {
namespace {

constexpr int kTemplate = 139;

} // namespace

CUebernahme10Dlg::CUebernahme10Dlg(QWidget* parent)
    : CVerzeichnisDlg(kTemplate, PathFromQString(QDir::homePath() + QStringLiteral("/vitrino")), parent) {}

bool RunDatenuebernahme(QWidget* parent) {
    if (!ConfirmDatenuebernahme())
        return false;
    CUebernahme10Dlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Datenuebernahme(dialog.GetVerzeichnis());
    // True says only that the take-over was run.
    return true;
}

} // namespace vitrino

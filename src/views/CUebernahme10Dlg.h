#pragma once

#include "CTemplateDlg.h"

namespace vitrino {

// The directory of the version-1 program for the take-over (template 139), first "vitrino" in the
// home folder. OK takes the text over as it is.
class CUebernahme10Dlg : public CVerzeichnisDlg {
    Q_OBJECT

public:
    explicit CUebernahme10Dlg(QWidget* parent = nullptr);
};

// The take-over as the main view runs it: the warning, this dialog, then the take-over from the
// directory chosen. True when the data file may have changed, so that the caller shows it anew.
bool RunDatenuebernahme(QWidget* parent);

} // namespace vitrino

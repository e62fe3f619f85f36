#pragma once

#include "CTemplateDlg.h"

#include <string>

namespace vitrino {

// What backup and restore have in common: the caption bar 1021, the directory in edit 1020 (first
// the setting "Backup") and OK, which runs the operation on the directory. The operation shows its
// own messages; when it fails the dialog stays open with the focus in the directory, so that the
// collector can correct it.
class CSicherungsDlg : public CVerzeichnisDlg {
    Q_OBJECT

public:
    void accept() override;

protected:
    CSicherungsDlg(int templateId, QWidget* parent);
    // Runs the operation on the directory (UTF-8); true when it was done.
    virtual bool Run(const std::string& directory) = 0;
};

// Backup (template 167): remembers the directory as the setting "Backup" when it worked.
class CDatenSichernDlg : public CSicherungsDlg {
    Q_OBJECT

public:
    explicit CDatenSichernDlg(QWidget* parent = nullptr);

protected:
    bool Run(const std::string& directory) override;
};

// Restore (template 168); "Abbrechen" is the default button. The caller shows the restored data.
class CDatenRestoreDlg : public CSicherungsDlg {
    Q_OBJECT

public:
    explicit CDatenRestoreDlg(QWidget* parent = nullptr);

protected:
    bool Run(const std::string& directory) override;
};

} // namespace vitrino

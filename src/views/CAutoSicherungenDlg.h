#pragma once

#include "CTemplateDlg.h"
#include "interchange/AutoSicherung.h"

#include <vector>

namespace vitrino {

class CReportListCtrl;

// The automatic backups made on closing (template 180), newest first with date, time and size;
// "Wiederherstellen" restores the selected one after a question, through the restore of a backup's
// data file. The dialog ends accepted once a backup was restored; the caller shows the restored data.
class CAutoSicherungenDlg : public CTemplateDlg {
    Q_OBJECT

public:
    explicit CAutoSicherungenDlg(QWidget* parent = nullptr);
    void accept() override;

private:
    void FillList();
    void UpdateRestoreButton();

    CReportListCtrl* m_list;
    std::vector<AutoBackup> m_backups;
};

} // namespace vitrino

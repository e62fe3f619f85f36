#pragma once

#include "CViewDlg.h"
#include "model/VitrinoObject.h"
#include "store/FieldTexts.h"

#include <memory>
#include <optional>

namespace vitrino {

class CReportListCtrl;

// The maintainer's view of the data file: every slot, free ones included, as a row of raw field
// values; single records edited or deleted without the collector's checks; the shipped packages
// written from the data file; the catalogue ids recalculated.
class CAdminView : public CViewDlg {
    Q_OBJECT
public:
    explicit CAdminView(ViewHost& host);
    void OnDestroy() override;

protected:
    bool OnInitDialog() override;

private:
    void RegisterCommands();
    void ChooseVitrinoObject();
    void FillList();
    // The row's cells and image from the prototype as read last; -1 appends a row.
    void PutRow(int row);
    // The slot of the first selected row read into the prototype; -1 when there is none to read.
    int ReadSelectedSlot();
    void EditRecord();
    void DeleteRecord();

    CReportListCtrl* m_list = nullptr;
    std::unique_ptr<VitrinoObject> m_prototype; // none until the record class is chosen
    std::optional<FieldTexts> m_fields;
    bool m_changedRecords = false;
};

} // namespace vitrino

/*
 * Shows the records of the data file as a table of raw field values and lets single ones be edited
 * or deleted. One prototype object carries the data: it steps through the file to fill the list,
 * and is loaded again from the selected row's slot before an edit or delete. Until a record class
 * is chosen there is no prototype and the list stays empty. Changes only set a flag; the derived
 * tables are rebuilt once, when the view is destroyed.
 */
#include "CAdminView.h"

#include "DialogBuilder.h"
#include "controls/CReportListCtrl.h"
#include "interchange/AdminTools.h"
#include "model/RebuildTables.h"
#include "platform/Messages.h"
#include "res/CommandIds.h"
#include "res/MessageStyles.h"

namespace vitrino {
namespace {

constexpr ViewResources kResources{134, 129, 129, 0};
constexpr int kList = 1001;
constexpr int kRowImages = 140; // 0: a record out of range, 1: a valid record
constexpr int kSortAsText = 0;

} // namespace

CAdminView::CAdminView(ViewHost& host) : CViewDlg(kResources, host) {
    RegisterCommands();
}

bool CAdminView::OnInitDialog() {
    m_list = DlgItem<CReportListCtrl>(this, kList);
    if (!m_list)
        return false;
    m_list->AttachList(kList);
    m_list->CreateSmallImages(kRowImages);
    connect(m_list, &CReportListCtrl::selectionStateChanged, this, [this] { Host().RequestCommandUpdate(); });
    connect(m_list, &CReportListCtrl::itemActivated, this, [this] { EditRecord(); });
    FillList();
    return true;
}

void CAdminView::RegisterCommands() {
    OnCommand(command::AdminRecordClass, [this] { ChooseVitrinoObject(); });
    OnCommand(command::Edit, [this] { EditRecord(); });
    OnCommand(command::Delete, [this] { DeleteRecord(); });
    OnCommand(command::WritePackage, [] { WriteDefaultPaket(MaintainerPaketPath("vitrinodef.pak")); });
    OnCommand(command::WriteTestPackage, [] { WriteTestPaket(MaintainerPaketPath("vitrinotest.pak")); });
    OnCommand(command::RecalculateIds, [] { RunRecalculateIds(); });
    OnCommand(command::AdminEdit, [] {}); // in the menu, without an effect
    // The constructor registers the commands, so this test has to cope with a list that
    // OnInitDialog has not set yet.
    EnableWhen({command::Edit}, [this] { return m_list && m_list->FirstSelected() >= 0; });
}

void CAdminView::ChooseVitrinoObject() {
    m_prototype = std::make_unique<VitrinoObject>();
    // FillList and PutRow use m_fields without a check of its own, so it has to be set together
    // with the prototype.
    m_fields.emplace(*m_prototype);
    FillList();
}

void CAdminView::FillList() {
    m_list->DeleteAllItems();
    if (!m_prototype)
        return;
    const std::vector<std::string>& names = m_fields->Names();
    m_list->SetColumnCount(static_cast<int>(names.size()));
    for (std::size_t column = 0; column < names.size(); ++column)
        m_list->SetColumn(static_cast<int>(column), names[column], ColumnAlign::Left, kSortAsText);
    // The prototype holds one record at a time, so PutRow copies its cells into the list before
    // the next load.
    while (m_prototype->LoadNext(true))
        PutRow(-1);
    m_list->AutoSizeColumns(0);
    Host().RequestCommandUpdate();
}

void CAdminView::PutRow(int row) {
    const std::vector<std::string> cells = m_fields->Of(*m_prototype);
    const int image = m_prototype->IsValid() ? 1 : 0;
    if (row < 0)
        row = m_list->InsertItem(cells.front(), image);
    else
        m_list->SetItemText(row, 0, cells.front(), image);
    for (std::size_t column = 1; column < cells.size(); ++column)
        m_list->SetItemText(row, static_cast<int>(column), cells[column]);
    // The row is tied to its slot, which ReadSelectedSlot hands to LoadSlot; this also works for a
    // free slot.
    m_list->SetItemData(row, m_prototype->Dnr);
}

int CAdminView::ReadSelectedSlot() {
    const int row = m_list->FirstSelected();
    if (row < 0 || !m_prototype || !m_prototype->LoadSlot(m_list->GetItemData(row)))
        return -1;
    return row;
}

void CAdminView::EditRecord() {
    const int row = ReadSelectedSlot();
    // A cancelled edit or a failed save leaves the row as it was, and the next action loads the
    // prototype again from its slot.
    if (row < 0 || !m_prototype->Edit() || !m_prototype->Save())
        return;
    m_changedRecords = true;
    PutRow(row);
}

void CAdminView::DeleteRecord() {
    const int row = ReadSelectedSlot();
    if (row < 0)
        return;
    if (ShowMessage(StringId::AdminLoeschenFrage, m_prototype->GetName()) != IDOK)
        return;
    // Noted before Delete, so that reloading the row does not depend on what Delete leaves in the
    // prototype.
    const std::int32_t slot = m_prototype->Dnr;
    if (!m_prototype->Delete(m_prototype->Nummer))
        return;
    m_changedRecords = true;
    if (m_prototype->LoadSlot(slot))
        PutRow(row); // the freed slot, "Belegt" 0
}

// Raw edits pass by the tally and name tables; the collector's views find them rebuilt.
void CAdminView::OnDestroy() {
    if (m_changedRecords)
        RebuildTables();
}

} // namespace vitrino

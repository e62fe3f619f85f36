/*
 * Lists the automatic backups and restores the one selected. FillList reads them into m_backups
 * and gives each row its index there as item data, so list and vector have to be filled together.
 * accept, which activating a row also calls, asks first and closes the dialog only after a
 * successful restore; otherwise the dialog stays open.
 */
#include "CAutoSicherungenDlg.h"

#include "DialogBuilder.h"
#include "controls/CReportListCtrl.h"
#include "res/MessageStyles.h"

#include <QLabel>
#include <QPushButton>

namespace vitrino {
namespace {

constexpr int kList = 1001;
constexpr int kRestore = 1;
constexpr int kColumns = 3; // date, time, size
constexpr int kSizeColumn = 2;

// Whole kilobytes, rounded up: a copy of a few bytes is not shown as 0 KB.
int Kilobytes(std::int64_t bytes) {
    // 1 byte gives (1 + 1023) / 1024 = 1, 1024 bytes still give 1, 1025 give 2, and an empty file
    // stays at 0.
    return static_cast<int>((bytes + 1023) / 1024);
}

} // namespace

CAutoSicherungenDlg::CAutoSicherungenDlg(QWidget* parent)
    : CTemplateDlg(180, parent), m_list(DlgItem<CReportListCtrl>(this, kList)) {
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setWordWrap(true);
    m_list->AttachList(kList);
    m_list->SetSingleSelection(true);
    m_list->SetColumnCount(kColumns);
    m_list->SetColumnTitles(StringId::AutoSicherungSpalteDatum);
    m_list->SetColumnFormat(kSizeColumn, ColumnAlign::Right);
    connect(m_list, &CReportListCtrl::selectionStateChanged, this, [this] { UpdateRestoreButton(); });
    connect(m_list, &CReportListCtrl::itemActivated, this, [this] { accept(); });
    FillList();
}

void CAutoSicherungenDlg::FillList() {
    m_backups = ListAutoBackups();
    m_list->DeleteAllItems();
    for (std::size_t index = 0; index < m_backups.size(); ++index) {
        const AutoBackup& backup = m_backups[index];
        const int row = m_list->InsertItem(StampDateText(backup.stamp));
        m_list->SetItemText(row, 1, StampTimeText(backup.stamp));
        m_list->SetItemText(row, kSizeColumn,
                            FormatString<int>(StringId::AutoSicherungGroesse, Kilobytes(backup.bytes)));
        m_list->SetItemData(row, static_cast<int>(index));
    }
    m_list->SetColumnWidths(-1, {"00.00.0000", "00:00:00", "000000 KB"});
    if (!m_backups.empty())
        m_list->SelectOnly(0);
    // Without backups no row was selected above, so the button ends up disabled.
    UpdateRestoreButton();
}

void CAutoSicherungenDlg::UpdateRestoreButton() {
    DlgItem<QPushButton>(this, kRestore)->setEnabled(m_list->SelectedItemData().has_value());
}

void CAutoSicherungenDlg::accept() {
    const std::optional<int> selected = m_list->SelectedItemData();
    if (!selected)
        return;
    // This refers into m_backups, which FillList replaces; it must not be used after the call at
    // the end.
    const AutoBackup& backup = m_backups.at(static_cast<std::size_t>(*selected));
    if (ShowMessage(StringId::AutoSicherungWiederherstellenFrage, StampDateText(backup.stamp),
                    StampTimeText(backup.stamp)) != IDYES)
        return;
    if (AutoSicherungWiederherstellen(backup.name)) {
        // Qualified with the base class, since a plain accept() would call this function again.
        QDialog::accept();
        return;
    }
    FillList(); // a copy removed or replaced meanwhile is shown as it is now
}

} // namespace vitrino

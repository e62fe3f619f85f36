// Printing of CReportListCtrl: its contents handed to the page layout the PDF files share.
#include "CPrintJob.h"
#include "CReportListCtrl.h"
#include "CTotalsBar.h"
#include "qt/PdfPages.h"
#include "qt/QtText.h"

namespace vitrino {
namespace {

// Left breaks out to the final return, which thereby also covers a value outside the enumerators.
SpaltenAusrichtung ToAusrichtung(ColumnAlign align) {
    switch (align) {
    case ColumnAlign::Right:
        return SpaltenAusrichtung::Rechts;
    case ColumnAlign::Centre:
        return SpaltenAusrichtung::Mitte;
    case ColumnAlign::Left:
        break;
    }
    return SpaltenAusrichtung::Links;
}

} // namespace

// Print and WritePdf both start from this snapshot, so paper and PDF show the same contents.
// Titles and totals are gathered column by column; without a totals bar summen stays empty,
// otherwise it has one entry per column.
ListenTabelle CReportListCtrl::Contents() const {
    ListenTabelle liste;
    const int columns = GetColumnCount();
    for (int column = 0; column < columns; ++column) {
        liste.spalten.push_back({GetColumnTitle(column), ToAusrichtung(GetColumnFormat(column))});
        if (m_totalsBar)
            liste.summen.push_back(m_totalsBar->GetText(column));
    }
    const int rows = GetItemCount();
    liste.zeilen.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        ListenZeile zeile;
        zeile.zellen.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column)
            zeile.zellen.push_back(GetItemText(row, column));
        zeile.nummer = GetItemData(row);
        liste.zeilen.push_back(std::move(zeile));
    }
    return liste;
}

// False means that nothing was printed: an empty list is turned away before a job exists, and a
// failing Begin or NewPage ends the call before the list is read.
bool CReportListCtrl::Print(const std::string& title, int value, int fontSize, int left, int top, int right,
                            int bottom) {
    if (GetItemCount() == 0)
        return false;
    CPrintJob job;
    job.Settings().dialogValue = 1;
    job.Settings().fitToWidth = 1;
    job.Settings().fontSize = fontSize;
    if (!job.Begin(ToQString(title), value) || !job.NewPage())
        return false;
    // One non-zero margin is enough to use all four, so 10, 0, 0, 0 takes the three zeros
    // literally; only four zeros select the job's own page area.
    const bool margins = left != 0 || top != 0 || right != 0 || bottom != 0;
    const QRect area =
        margins ? CPrintJob::MarginRect(*job.Printer(), left, top, right, bottom) : job.PageRect();
    const ListenTabelle liste = Contents();
    // Font size and fit are read back from the job, so the settings as they stand after Begin
    // decide.
    PrintListPages(job, area, ToQString(title), {liste, HasCellMarks()},
                   {job.Settings().fontSize, job.Settings().fitToWidth != 0});
    job.End();
    return true;
}

bool CReportListCtrl::WritePdf(const std::string& path, const std::string& title) const {
    const ListenTabelle liste = Contents();
    // The qualification is needed, since the plain name would find this member function instead of
    // the namespace's function. Unlike Print, an empty list is passed on too.
    return vitrino::WritePdf(path, title, {liste, HasCellMarks()});
}

} // namespace vitrino

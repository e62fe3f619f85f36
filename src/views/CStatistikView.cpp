/*
 * Builds the collection's statistics once and spreads them over a chart, a sentence and a grouped
 * list. OnInitDialog first makes sure that every control exists, then calls BaueStatistik and
 * passes one part of its result to ShowFigures and the other to ShowSeries. The output commands
 * work on the filled list, not on the statistics.
 */
#include "CStatistikView.h"

#include "DialogBuilder.h"
#include "GroupListFiller.h"
#include "ListFiles.h"
#include "controls/CCaptionBar.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CMarkupTextControl.h"
#include "controls/CPieChart.h"
#include "controls/CTotalsBar.h"
#include "model/Statistik.h"
#include "res/CommandIds.h"
#include "res/StringTable.h"

namespace vitrino {
namespace {

constexpr ViewResources kResources{156, 147, 147, 0};
constexpr int kThumbnailSize = 16;

} // namespace

CStatistikView::CStatistikView(ViewHost& host) : CViewDlg(kResources, host) {
    // On paper, in a PDF file or a CSV file the series list, titled with the caption.
    for (const int output : {command::Print, command::WriteCsv, command::WritePdf})
        OnCommand(output, [this, output] {
            // The controls are looked up when the command runs, because the constructor registers
            // it before OnInitDialog has checked that they exist.
            RunListOutput(output, *DlgItem<CGroupListCtrl>(this, 1001),
                          {"statistik", DlgItem<CCaptionBar>(this, 1021)->WindowText(),
                           StringId::ListeGruppeKategorie});
        });
}

bool CStatistikView::OnInitDialog() {
    auto* caption = DlgItem<CCaptionBar>(this, 1021);
    // ShowFigures, ShowSeries and the output commands use these controls without a check of their
    // own, so one that is missing must stop the view here.
    if (!caption || !DlgItem<CPieChart>(this, 1052) || !DlgItem<CMarkupTextControl>(this, 1016) ||
        !DlgItem<CGroupListCtrl>(this, 1001) || !DlgItem<CTotalsBar>(this, 1032))
        return false;
    caption->SetBackgroundColour(kTitleBarColour);
    const Statistik statistik = BaueStatistik();
    ShowFigures(statistik.figuren);
    ShowSeries(statistik.liste);
    return true;
}

void CStatistikView::ShowFigures(const FigurenStatistik& figuren) {
    auto* chart = DlgItem<CPieChart>(this, 1052);
    // The count matches the indices 0 to 2 set below; another slice needs both changed.
    chart->SetSliceCount(3);
    chart->SetSlice(0, LoadString(StringId::StatistikVorhanden), figuren.einmal);
    chart->SetSlice(1, LoadString(StringId::StatistikDoppelt), figuren.mehrfach);
    chart->SetSlice(2, LoadString(StringId::StatistikFehlen), figuren.fehlend);
    DlgItem<CMarkupTextControl>(this, 1016)->SetWindowText(StatistikSatz(figuren));
}

void CStatistikView::ShowSeries(const ListenTabelle& liste) {
    auto* list = DlgItem<CGroupListCtrl>(this, 1001);
    auto* totals = DlgItem<CTotalsBar>(this, 1032);
    // The number of columns comes from the table itself, so list and totals bar are set up for the
    // same columns that FillGroupList then fills.
    PrepareGroupList(*list, 1001, *totals, static_cast<int>(liste.spalten.size()));
    FillGroupList(*list, *totals, liste, SetRowThumbnails(*list, liste, kThumbnailSize));
    list->SetColumnWidths(0, {"a", "XXXXX", "XXXXX", "XXXXX"});
}

} // namespace vitrino

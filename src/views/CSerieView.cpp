/*
 * Shows one series with its figures and extras and carries out the collector's changes to them.
 * SetObject only records which series and figure to show; FullRefresh then fills both lists,
 * updates the series panels and turns the pending figure into a selection. A selection in either
 * list reaches ShowFigure through a signal, which sets m_currentFigure, the number that the figure
 * commands work on. Editing, deleting and counting load the record anew, write it within a
 * ChangeStep and touch lists and panels only once the write has worked, so the view follows the
 * object file.
 */
#include "CSerieView.h"

#include "CObjektListe.h"
#include "DialogBuilder.h"
#include "controls/CCaptionBar.h"
#include "controls/CImageControl.h"
#include "controls/CMarkupTextControl.h"
#include "model/CSummenSatz.h"
#include "model/ChangeHistory.h"
#include "model/CollectionChanges.h"
#include "model/MoneyText.h"
#include "model/PictureName.h"
#include "model/SummenTabelle.h"
#include "model/VitrinoObject.h"
#include "model/Vollstaendigkeit.h"
#include "platform/Messages.h"
#include "res/CommandIds.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "res/StringTable.h"

#include <algorithm>
#include <vector>

namespace vitrino {
namespace {

constexpr ViewResources kResources{140, 131, 131, 142};

constexpr int kFiguresList = 1001;
constexpr int kExtrasList = 1023;

// The figure's name in bold; an accessory text follows in parentheses, outside the bold part.
std::string FigureTitle(const VitrinoObject& figure) {
    std::string title = figure.GetName();
    if (const std::string zubehoer = figure.GetZubehoer(); !zubehoer.empty())
        title += " </strong>(" + zubehoer + ")";
    return title;
}

} // namespace

CSerieView::CSerieView(ViewHost& host) : CViewDlg(kResources, host) {
    RegisterCommands();
}

// Touches no control, so it can run before OnInitDialog, whose FullRefresh then shows the result.
// A figure still pending from an earlier call is dropped first, even when nummer cannot be loaded.
void CSerieView::SetObject(std::int32_t nummer) {
    m_pendingSelection = -1;
    VitrinoObject object;
    if (!object.LoadByNummer(nummer))
        return;
    if (object.Typ == TypSerie) {
        m_currentSeries = object.Nummer;
    } else if (object.IsFigureItem()) {
        m_currentSeries = object.Parent;
        m_pendingSelection = object.Nummer;
    }
}

// Takes one of two ways: if the shown series is among the numbers, everything is filled anew;
// otherwise each number is handled by itself. What happened to an object is not passed in, so its
// record decides whether it has a row here.
void CSerieView::ShowChangedObjects(const std::vector<std::int32_t>& nummern) {
    if (std::ranges::find(nummern, m_currentSeries) != nummern.end()) {
        VitrinoObject series;
        if (!series.LoadByNummer(m_currentSeries) || series.Typ != TypSerie) {
            Host().PostCommand(command::Back); // the series itself was taken back
            return;
        }
        // FullRefresh ends with an empty figure panel unless a number is pending. Handing over the
        // current figure selects it again if it still has a row.
        m_pendingSelection = m_currentFigure > 0 ? m_currentFigure : -1;
        FullRefresh();
        return;
    }
    for (const std::int32_t nummer : nummern) {
        VitrinoObject figure;
        // A failed load stands for a deleted object, a different Parent for one that was moved
        // away or never belonged here. Both must have no row.
        const bool shown =
            figure.LoadByNummer(nummer) && figure.IsFigureItem() && figure.Parent == m_currentSeries;
        if (!shown) {
            RemoveFromLists(nummer);
            if (nummer == m_currentFigure)
                ShowFigure(nullptr);
            continue;
        }
        (figure.SerienFigur ? m_extras : m_figures)->RemoveObject(nummer);
        // The other list has just given up its row, because SerienFigur may have changed: a series
        // figure turned into a variant would otherwise stand in both lists.
        ListOf(figure).RefreshObject(figure);
        if (nummer != m_currentFigure)
            continue;
        if (figure.GetPicture() == m_figurePictureName)
            ShowFigureData(figure); // a count: the picture is not decoded again
        else
            ShowFigure(&figure);
    }
    // Done once after the loop, because the panels show the item counts of both lists, which are
    // final only now.
    RefreshSeriesPanels();
    Host().RequestCommandUpdate();
}

void CSerieView::ShowObject(int objectNummer) {
    SetObject(objectNummer);
    FullRefresh();
}

bool CSerieView::OnInitDialog() {
    auto* extrasHeading = DlgItem<CCaptionBar>(this, 1021);
    auto* seriesHeading = DlgItem<CCaptionBar>(this, 1024);
    m_figuresHeading = DlgItem<CCaptionBar>(this, 1022);
    m_figures = DlgItem<CObjektListe>(this, kFiguresList);
    m_extras = DlgItem<CObjektListe>(this, kExtrasList);
    m_seriesName = DlgItem<CMarkupTextControl>(this, 1025);
    m_seriesPanel = DlgItem<CMarkupTextControl>(this, 1026);
    m_figurePanel = DlgItem<CMarkupTextControl>(this, 1027);
    m_figurePicture = DlgItem<CImageControl>(this, 1006);
    m_seriesPicture = DlgItem<CImageControl>(this, 1007);
    if (!extrasHeading || !seriesHeading || !m_figuresHeading || !m_figures || !m_extras || !m_seriesName ||
        !m_seriesPanel || !m_figurePanel || !m_figurePicture || !m_seriesPicture)
        return false;
    for (CCaptionBar* heading : {extrasHeading, seriesHeading, m_figuresHeading})
        heading->SetBackgroundColour(kTitleBarColour);

    UseIconSizes({m_figures, m_extras});
    for (CObjektListe* list : {m_figures, m_extras}) {
        // The control id given here tells the lists apart in the shared handler: ShowSelectionOf
        // compares the id from the signal with kExtrasList.
        list->AttachList(list == m_figures ? kFiguresList : kExtrasList);
        connect(list, &CReportListCtrl::selectionStateChanged, this,
                [this](int, int controlId) { ShowSelectionOf(controlId); });
        connect(list, &CReportListCtrl::itemActivated, this, [this] { EditFigure(); });
    }
    // Comes last, since it uses the control pointers without checking them. It shows whatever
    // SetObject recorded before the dialog was built.
    FullRefresh();
    return true;
}

void CSerieView::RegisterCommands() {
    OnCommand(command::New, [this] { NewFigure(); });
    OnCommand(command::Edit, [this] { EditFigure(); });
    OnCommand(command::Delete, [this] { DeleteFigure(); });
    OnCommand(command::FigurePlusOne, [this] { ChangeCurrentCount(+1); });
    OnCommand(command::FigureMinusOne, [this] { ChangeCurrentCount(-1); });
    OnCommand(command::AllFiguresPlusOne, [this] { ChangeAllCounts(+1); });
    OnCommand(command::AllFiguresMinusOne, [this] { ChangeAllCounts(-1); });
    OnCommand(command::EditSeries, [this] { EditSeries(); });

    EnableWhen({command::FigurePlusOne, command::FigureMinusOne}, [this] { return m_currentFigure > 0; });
    // The constructor registers this condition before OnInitDialog sets m_figures, so the pointer
    // can still be null when the condition is asked.
    EnableWhen({command::AllFiguresPlusOne, command::AllFiguresMinusOne},
               [this] { return m_figures && m_figures->GetItemCount() > 0; });
}

void CSerieView::FullRefresh() {
    const std::vector<VitrinoObject> children = ChildrenOf(m_currentSeries);
    m_figures->FillByKind(ArtSerienFiguren, m_currentSeries, children);
    m_extras->FillByKind(ArtExtras, m_currentSeries, children);

    VitrinoObject series;
    if (series.LoadByNummer(m_currentSeries)) {
        m_figuresHeading->SetWindowText(
            FormatString(StringId::SerieTitel, series.GetName(), series.Anzahl, series.Jahr));
        m_seriesPicture->ShowPicture(ShownPicturePath(series.GetPicture()));
    } else {
        m_seriesPicture->ClearPicture();
    }
    RefreshSeriesPanels();
    // Needs both lists filled, because it looks for the row of the pending figure in them.
    SelectPendingFigure();
    Host().RequestCommandUpdate();
}

// Takes the sums from the series' tally but the two item counts from the lists, so callers bring
// the rows up to date first. The heading and the series picture are left to FullRefresh.
void CSerieView::RefreshSeriesPanels() {
    CSummenSatz tally;
    GetTally(m_currentSeries, tally);
    m_seriesName->SetWindowText("<h1>" + tally.GetName() + "</h1>");
    const std::string mine = FormatString(StringId::SerieMeineSammlung, tally.MeineAnzahl, tally.Vorhanden,
                                          tally.Fehlende, tally.ExtrasAnzahl, MoneyText(tally.MeinWert));
    m_seriesPanel->SetWindowText(
        FormatString(StringId::SerieInfo, tally.Jahr, tally.SerienNummer, MoneyText(tally.KatalogWert),
                     m_figures->GetItemCount(), m_extras->GetItemCount(), mine) +
        FormatString(StringId::SerieVollstaendigkeit, VollstaendigkeitText(VollstaendigkeitOf(tally))));
}

void CSerieView::SelectPendingFigure() {
    if (m_pendingSelection < 1) {
        ShowFigure(nullptr);
        return;
    }
    // Taken out before the search, so that a number is used for one refresh only, whether or not a
    // row is found.
    const std::int32_t pending = std::exchange(m_pendingSelection, -1);
    for (CObjektListe* list : {m_figures, m_extras}) {
        if (const int row = list->FindItemByData(pending); row >= 0) {
            // ShowFigure is not called on this path: the panel relies on selectionStateChanged,
            // which leads to ShowSelectionOf.
            list->SelectOnly(row);
            list->EnsureVisible(row, true);
            list->setFocus();
            return;
        }
    }
    ShowFigure(nullptr);
}

// Sets m_currentFigure before it requests the command update, because the commands for one figure
// are enabled by that number. The picture name is kept so that ShowChangedObjects can tell a mere
// count from a new picture.
void CSerieView::ShowFigure(const VitrinoObject* figure) {
    m_currentFigure = figure ? figure->Nummer : 0;
    m_figurePictureName = figure ? figure->GetPicture() : std::string();
    if (figure) {
        m_figurePicture->ShowPicture(ShownPicturePath(figure->GetPicture()));
        ShowFigureData(*figure);
    } else {
        m_figurePicture->ClearPicture();
        m_figurePanel->SetWindowText({});
    }
    Host().RequestCommandUpdate();
}

void CSerieView::ShowFigureData(const VitrinoObject& figure) {
    m_figurePanel->SetWindowText(FormatString(StringId::FigurInfo, FigureTitle(figure),
                                              MoneyText(figure.Wert), figure.Anzahl, figure.GetText()));
}

// Loads the record instead of using the row's texts, so the panel shows what the file holds. No
// selection, or a record that no longer loads, empties the panel.
void CSerieView::ShowSelectionOf(int controlId) {
    const CObjektListe* list = controlId == kExtrasList ? m_extras : m_figures;
    const std::optional<int> nummer = list->SelectedItemData();
    VitrinoObject figure;
    if (nummer && figure.LoadByNummer(*nummer))
        ShowFigure(&figure);
    else
        ShowFigure(nullptr);
}

CObjektListe& CSerieView::ListOf(const VitrinoObject& figure) const {
    return figure.SerienFigur ? *m_figures : *m_extras;
}

void CSerieView::RemoveFromLists(std::int32_t nummer) {
    m_figures->RemoveObject(nummer);
    m_extras->RemoveObject(nummer);
}

void CSerieView::NewFigure() {
    VitrinoObject figure;
    figure.Typ = TypFigur;
    figure.Parent = m_currentSeries;
    const ChangeStep step(StringId::SchrittNeueFigur);
    // A cancelled dialog ends here before AddObject is tried, and a refused write ends here before
    // any list changes.
    if (!figure.Edit() || !AddObject(figure))
        return;
    // The parent is only a preset, so it is compared again after the dialog: a figure put into
    // another series gets no row here.
    if (figure.Parent == m_currentSeries)
        ListOf(figure).RefreshObject(figure);
    RefreshSeriesPanels();
    // The first series figure takes m_figures from 0 to 1 items, which enables the commands that
    // count all figures.
    Host().RequestCommandUpdate();
}

void CSerieView::EditFigure() {
    VitrinoObject figure;
    if (m_currentFigure <= 0 || !figure.LoadByNummer(m_currentFigure))
        return;
    // The state before the dialog is needed three times: for SaveObject, to recognise a move to
    // another series, and to find the list that held the row.
    const VitrinoObject before = figure;
    ChangeStep step(StringId::SchrittFigurBearbeiten);
    if (!figure.Edit() || !SaveObject(before, figure))
        return;
    if (figure.Parent != before.Parent)
        step.Rename(StringId::SchrittFigurVerschieben);
    if (figure.Parent == m_currentSeries) {
        // If SerienFigur goes from true to false, ListOf(before) is m_figures and loses the row,
        // while ListOf(figure) is m_extras and gains it.
        if (figure.SerienFigur != before.SerienFigur)
            ListOf(before).RemoveObject(figure.Nummer);
        ListOf(figure).RefreshObject(figure);
        ShowFigure(&figure);
    } else {
        RemoveFromLists(figure.Nummer); // moved to another series
        ShowFigure(nullptr);
    }
    RefreshSeriesPanels();
}

void CSerieView::DeleteFigure() {
    VitrinoObject figure;
    if (m_currentFigure <= 0 || !figure.LoadByNummer(m_currentFigure))
        return;
    // A record with a positive id is refused before the question is asked; only those with 0 or
    // less can be deleted.
    if (figure.id > 0) {
        ShowMessage(StringId::StandardfigurNichtLoeschbar);
        return;
    }
    if (ShowMessage(StringId::FigurLoeschenFrage, figure.GetName()) != IDOK)
        return;
    const ChangeStep step(StringId::SchrittFigurLoeschen);
    // The record goes first: when the disk refuses, tables and lists still show what the file holds.
    if (!DeleteObject(figure))
        return;
    ListOf(figure).RemoveObject(figure.Nummer);
    // Follows the removal of the row, because ShowFigure requests the command update: when the
    // last series figure goes, the commands for all figures must find 0 items.
    ShowFigure(nullptr);
    RefreshSeriesPanels();
}

void CSerieView::EditSeries() {
    VitrinoObject series;
    if (m_currentSeries <= 0 || !series.LoadByNummer(m_currentSeries))
        return;
    const VitrinoObject before = series;
    ChangeStep step(StringId::SchrittSerieBearbeiten);
    if (!series.Edit() || !SaveObject(before, series))
        return;
    if (series.Parent != before.Parent)
        step.Rename(StringId::SchrittSerieVerschieben);
    // The heading and the series picture may have changed too, and RefreshSeriesPanels does not
    // cover them.
    FullRefresh();
}

// True means that the caller may go on, not that a count changed. With delta +1 a count of 4
// becomes 5 and is saved; with -1 a count of 0 stays 0 and nothing is written, yet both return
// true, as does a figure at the limit. False means a number below 1, a record that does not load
// or a refused write.
bool CSerieView::ChangeCount(std::int32_t nummer, int delta, std::vector<std::string>& atLimit) {
    VitrinoObject figure;
    if (nummer < 1 || !figure.LoadByNummer(nummer))
        return false;
    const VitrinoObject before = figure;
    if (!figure.CountBy(delta)) {
        atLimit.push_back(figure.GetName());
        return true;
    }
    if (figure.Anzahl == before.Anzahl)
        return true; // already at 0: nothing to write
    if (!SaveObject(before, figure))
        return false;
    ListOf(figure).RefreshObject(figure);
    if (nummer == m_currentFigure)
        ShowFigureData(figure); // the picture stays: counting must not decode it again
    return true;
}

void CSerieView::ChangeCurrentCount(int delta) {
    const ChangeStep step(delta > 0 ? StringId::SchrittFigurPlus : StringId::SchrittFigurMinus);
    std::vector<std::string> atLimit;
    // Without a selected figure m_currentFigure is 0, ChangeCount returns false and the panels
    // stay as they are.
    if (ChangeCount(m_currentFigure, delta, atLimit))
        RefreshSeriesPanels();
    ReportCountsAtLimit(atLimit);
}

void CSerieView::ChangeAllCounts(int delta) {
    std::vector<std::int32_t> figures;
    figures.reserve(static_cast<std::size_t>(m_figures->GetItemCount()));
    // The numbers are copied first, because ChangeCount refreshes rows of this same list while the
    // run goes on.
    for (int row = 0; row < m_figures->GetItemCount(); ++row)
        figures.push_back(m_figures->GetItemData(row));
    // A figure at the limit stays there; the others are counted all the same.
    std::vector<std::string> atLimit;
    // One step stays open over the whole loop, instead of one for each figure.
    const ChangeStep step(delta > 0 ? StringId::SchrittAlleFigurenPlus : StringId::SchrittAlleFigurenMinus);
    for (const std::int32_t nummer : figures)
        if (!ChangeCount(nummer, delta, atLimit))
            break; // the disk refused: the rest stays as the file has it
    // Needed after a break as well: if the third of five figures fails, the first two are already
    // saved and the sums have moved.
    RefreshSeriesPanels();
    ReportCountsAtLimit(atLimit);
}

// Joins the names with line breaks into a single message, so a run over many figures interrupts
// the collector once at most.
void CSerieView::ReportCountsAtLimit(const std::vector<std::string>& names) {
    if (names.empty())
        return;
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : "\n") + name;
    ShowMessage(StringId::AnzahlHoechstwert, VitrinoObject::kMaxAnzahl, list);
}

} // namespace vitrino

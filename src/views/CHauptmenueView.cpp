/*
 * Shows the categories as icons on the left and, on the right, either all categories or one
 * category with its series. m_currentCategory decides which: below zero stands for all, a positive
 * value is the Nummer of the category shown, and Refresh builds the right side from it. The short
 * commands New, Edit and Delete only post the specific command that fits this state. Edits and
 * deletions write the record first and then update the lists. The place left is stored in
 * OnDestroy and taken up again in OnInitDialog.
 */
#include "CHauptmenueView.h"

#include "CObjektListe.h"
#include "CUebernahme10Dlg.h"
#include "DialogBuilder.h"
#include "controls/CCaptionBar.h"
#include "controls/CImageControl.h"
#include "controls/CMarkupTextControl.h"
#include "model/CSummenSatz.h"
#include "model/ChangeHistory.h"
#include "model/CollectionChanges.h"
#include "model/MoneyText.h"
#include "model/ObjectQueries.h"
#include "model/PictureName.h"
#include "model/SummenTabelle.h"
#include "model/VitrinoObject.h"
#include "model/Vollstaendigkeit.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "res/CommandIds.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "res/StringTable.h"
#include "startup/CEinstellungsDatei.h"
#include "startup/DataVersion.h"
#include "text/CaseFold.h"

namespace vitrino {
namespace {

constexpr ViewResources kResources{132, 128, 128, 145};

// Object list kinds
constexpr int kSeriesOfCategory = 0;
constexpr int kCategoryReport = 1;
constexpr int kCategoryIcons = 4;

} // namespace

CHauptmenueView::CHauptmenueView(ViewHost& host) : CViewDlg(kResources, host) {
    RegisterCommands();
}

bool CHauptmenueView::OnInitDialog() {
    auto* categoryHeading = DlgItem<CCaptionBar>(this, 1021);
    m_heading = DlgItem<CCaptionBar>(this, 1022);
    m_picture = DlgItem<CImageControl>(this, 1006);
    m_panel = DlgItem<CMarkupTextControl>(this, 1025);
    m_list = DlgItem<CObjektListe>(this, 1001);
    m_categories = DlgItem<CObjektListe>(this, 1004);
    // Refresh uses these controls without checking them, so the setup must not go on when one is
    // missing.
    if (!categoryHeading || !m_heading || !m_picture || !m_panel || !m_list || !m_categories)
        return false;
    categoryHeading->SetBackgroundColour(kTitleBarColour);
    m_heading->SetBackgroundColour(kTitleBarColour);

    UseIconSizes({m_categories, m_list});
    m_list->AttachList(1001);
    m_list->SetContextMenu(Host().CreateCommandMenu(144, m_list));
    m_categories->AttachList(1004);
    m_categories->SetContextMenu(Host().CreateCommandMenu(145, m_categories));
    // Refresh does not touch this list; from here on it is updated object by object or refilled by
    // ReloadAll.
    m_categories->FillByKind(kCategoryIcons, 0);
    m_categories->EnableOneClickActivate();

    connect(m_list, &CReportListCtrl::itemActivated, this, [this] { ShowSelection(); });
    connect(m_categories, &CReportListCtrl::itemActivated, this, [this] { ShowCategoryOfIconList(); });
    for (CObjektListe* list : {m_list, m_categories})
        connect(list, &CReportListCtrl::selectionStateChanged, this,
                [this] { Host().RequestCommandUpdate(); });

    // Back where the collector left: a series (selected in its category) or a category.
    std::int32_t seriesToSelect = -1;
    // OnDestroy stores -1 for all categories, so only a positive value names an object. One that
    // can no longer be loaded leaves all categories shown.
    if (const int last = CEinstellungsDatei().Get(settings::LastObject); last > 0) {
        VitrinoObject object;
        if (object.LoadByNummer(last)) {
            if (object.Typ == TypSerie) {
                m_currentCategory = object.Parent;
                seriesToSelect = object.Nummer;
            } else if (object.Typ == TypKategorie) {
                m_currentCategory = object.Nummer;
            }
        }
    }
    // The right list has to be filled before the row of the series can be looked for.
    Refresh();
    // The lookup also runs when seriesToSelect is still -1; the test for a positive number then
    // discards its result.
    if (const int row = m_list->FindItemByData(seriesToSelect); seriesToSelect > 0 && row >= 0)
        m_list->EnsureVisible(row, true);
    return true;
}

void CHauptmenueView::RegisterCommands() {
    OnCommand(command::ShowSeries, [this] { ShowSelection(); });
    OnCommand(command::AllCategories, [this] {
        m_currentCategory = kAllCategories;
        Refresh();
    });
    OnCommand(command::Back, [this] { Host().PostCommand(command::AllCategories); });
    // With category 5 shown this posts NewSeries, with all categories shown NewCategory.
    OnCommand(command::New, [this] {
        Host().PostCommand(m_currentCategory > 0 ? command::NewSeries : command::NewCategory);
    });
    // A row selected while a category is shown is a series; with all categories shown it is a
    // category. The same selection therefore leads to different commands here and in Delete.
    OnCommand(command::Edit, [this] {
        if (m_currentCategory > 0)
            Host().PostCommand(HasSelection() ? command::EditSeries : command::EditCategory);
        else if (HasSelection())
            Host().PostCommand(command::EditCategory);
    });
    OnCommand(command::Delete, [this] {
        if (m_currentCategory > 0)
            Host().PostCommand(HasSelection() ? command::DeleteSeries : command::DeleteCategory);
        else if (HasSelection())
            Host().PostCommand(command::DeleteCategory);
    });
    OnCommand(command::NewCategory, [this] { NewCategory(); });
    OnCommand(command::TakeOver, [this] {
        // Refresh alone would leave the icon list as it was, so both lists are loaded anew.
        if (RunDatenuebernahme(this))
            ReloadAll();
    });
    OnCommand(command::EditCategory, [this] { EditCategory(ChosenCategory()); });
    OnCommand(command::DeleteCategory, [this] { DeleteCategory(ChosenCategory()); });
    OnCommand(command::NewSeries, [this] { NewSeries(); });
    OnCommand(command::EditSeries, [this] { EditSelectedSeries(); });
    OnCommand(command::DeleteSeries, [this] { DeleteSelectedSeries(); });
    OnCommand(command::IconNew, [this] { Host().PostCommand(command::NewCategory); });
    // The icon commands act on the selection of the left list, whatever the right side shows.
    OnCommand(command::IconEdit, [this] { EditCategory(SelectedIconNummer()); });
    OnCommand(command::IconDelete, [this] { DeleteCategory(SelectedIconNummer()); });
    OnCommand(command::IconShow, [this] { ShowCategoryOfIconList(); });

    EnableWhen({command::ShowSeries, command::Edit, command::Delete}, [this] { return HasSelection(); });
    // This matches ChosenCategory, which takes the category shown or else the selected row.
    EnableWhen({command::EditCategory, command::DeleteCategory},
               [this] { return m_currentCategory >= 0 || HasSelection(); });
    EnableWhen({command::EditSeries, command::DeleteSeries},
               [this] { return m_currentCategory >= 0 && HasSelection(); });
    EnableWhen({command::IconEdit, command::IconDelete, command::IconShow},
               [this] { return SelectedIconNummer() >= 0; });
    EnableWhen({command::Back, command::NewSeries, command::AllCategories},
               [this] { return m_currentCategory >= 0; });
    OnUpdateCommand(command::New, [this](CommandUpdate& update) { UpdateNewButton(update); });
    // The application runs the update; menu item and toolbar button both call it by its short name.
    OnUpdateCommand(command::InternetUpdate,
                    [](CommandUpdate& update) { update.text = LoadString(StringId::UpdateBefehl); });
}

// "Neu" creates a category with all categories shown and a series with one category shown; it says so.
void CHauptmenueView::UpdateNewButton(CommandUpdate& update) {
    // With all categories shown, menu and toolbar both get NeueKategorie. With category 5 shown,
    // the menu keeps NeueSerie and the toolbar gets NeueSerieKnopf.
    StringId text = StringId::NeueSerie;
    if (m_currentCategory < 0)
        text = StringId::NeueKategorie;
    else if (update.source == CommandSource::Toolbar && m_currentCategory > 0)
        text = StringId::NeueSerieKnopf; // blanks keep the button about as wide as "Neue Kategorie"
    update.text = LoadString(text);
}

std::int32_t CHauptmenueView::SelectedNummer() const {
    // The command tests are registered before OnInitDialog finds the lists, so a pointer that is
    // still null counts as no selection.
    return m_list ? m_list->SelectedItemData().value_or(-1) : -1;
}

std::int32_t CHauptmenueView::SelectedIconNummer() const {
    return m_categories ? m_categories->SelectedItemData().value_or(-1) : -1;
}

std::int32_t CHauptmenueView::ChosenCategory() const {
    return m_currentCategory >= 0 ? m_currentCategory : SelectedNummer();
}

void CHauptmenueView::Refresh() {
    if (m_currentCategory < 0) {
        m_heading->SetWindowText(LoadString(StringId::AlleKategorienTitel));
        m_picture->ShowPicture(PicturePath("kt_all.jpg"));
        m_panel->SetWindowText(FormatString(StringId::VersionInfo, GetVersionText(), std::string()));
        m_list->FillByKind(kCategoryReport, 0);
    } else {
        VitrinoObject category;
        if (category.LoadByNummer(m_currentCategory)) {
            CSummenSatz tally;
            GetTally(category.Nummer, tally);
            m_heading->SetWindowText(category.GetName());
            m_picture->ShowPicture(ShownPicturePath(category.GetPicture()));
            m_panel->SetWindowText(FormatString(StringId::KategorieInfo, category.GetName(),
                                                category.GetText(), tally.Figuren,
                                                MoneyText(tally.KatalogWert), MoneyText(tally.MeinWert)) +
                                   FormatString(StringId::KategorieVollstaendigkeit,
                                                VollstaendigkeitText(VollstaendigkeitOf(tally))));
        } else {
            // The category could not be loaded; clearing the controls keeps the texts and picture
            // of the one shown before from staying on screen.
            m_heading->SetWindowText({});
            m_picture->ClearPicture();
            m_panel->SetWindowText({});
        }
        m_list->FillByKind(kSeriesOfCategory, m_currentCategory);
    }
    // The command tests read m_currentCategory, and a change of that value is not reported by any
    // signal of the lists.
    Host().RequestCommandUpdate();
}

void CHauptmenueView::ReloadAll() {
    m_categories->FillByKind(kCategoryIcons, 0);
    Refresh();
}

// The numbers are not used, as both lists are refilled whatever has changed.
void CHauptmenueView::ShowChangedObjects(const std::vector<std::int32_t>& /*nummern*/) {
    VitrinoObject category;
    // Typ is tested as well as the load, so a number that now belongs to some other kind of object
    // also leads back to all categories.
    if (m_currentCategory > 0 && !(category.LoadByNummer(m_currentCategory) && category.Typ == TypKategorie))
        m_currentCategory = kAllCategories; // the category itself was taken back
    // Noted before ReloadAll, which refills the rows. If the view has just fallen back to all
    // categories, a series selected before is not among the new rows and nothing is selected.
    const std::int32_t selected = SelectedNummer();
    ReloadAll();
    if (const int row = m_list->FindItemByData(selected); selected >= 0 && row >= 0)
        m_list->SelectOnly(row);
}

void CHauptmenueView::ShowSelection() {
    VitrinoObject object;
    const std::int32_t selected = SelectedNummer();
    if (selected < 0 || !object.LoadByNummer(selected))
        return;
    // The right list holds categories or series, so the loaded object's Typ decides: a category
    // opens in this view, a series in the series view.
    if (object.Typ == TypKategorie) {
        m_currentCategory = object.Nummer;
        Refresh();
    } else if (object.Typ == TypSerie) {
        Host().SetView(ViewNumber::Serie, object.Nummer);
    }
}

void CHauptmenueView::ShowCategoryOfIconList() {
    VitrinoObject object;
    const std::int32_t selected = SelectedIconNummer();
    // The left list may have no selection, or its object may no longer load as a category; the
    // right side then stays as it is.
    if (selected < 0 || !object.LoadByNummer(selected) || object.Typ != TypKategorie)
        return;
    m_currentCategory = object.Nummer;
    Refresh();
}

void CHauptmenueView::NewCategory() {
    VitrinoObject category; // Typ 0
    const ChangeStep step(StringId::SchrittNeueKategorie);
    if (!category.Edit() || !AddObject(category))
        return;
    // The icon list has to be told of the new category separately, since Refresh fills only the
    // right side.
    m_categories->RefreshObject(category);
    m_currentCategory = category.Nummer;
    Refresh();
}

void CHauptmenueView::NewSeries() {
    // Without a category shown there is no Parent to give the new series.
    if (m_currentCategory <= 0)
        return;
    VitrinoObject series;
    series.Typ = TypSerie;
    series.Parent = m_currentCategory;
    // Year and number are set before Edit, so editing starts from these values.
    series.Jahr = Today().year;
    series.Anzahl = 1; // the series' number within its year
    {
        // The inner block ends the step before SetView changes to the other view.
        const ChangeStep step(StringId::SchrittNeueSerie);
        if (!series.Edit() || !AddObject(series))
            return;
    }
    Host().SetView(ViewNumber::Serie, series.Nummer);
}

void CHauptmenueView::EditCategory(std::int32_t nummer) {
    VitrinoObject category;
    if (nummer < 0 || !category.LoadByNummer(nummer))
        return;
    // SaveObject needs the record as it was as well as the edited one, so the copy has to be made
    // before Edit.
    const VitrinoObject before = category;
    const ChangeStep step(StringId::SchrittKategorieBearbeiten);
    if (!category.Edit() || !SaveObject(before, category))
        return;
    m_categories->RefreshObject(category);
    // With all categories shown, only the row of this one changes. When it is the category shown,
    // its heading, picture and panel change too, hence Refresh. With another category shown, as
    // can happen through the icon list, the right side has nothing to update.
    if (m_currentCategory < 0)
        m_list->RefreshObject(category);
    else if (m_currentCategory == nummer)
        Refresh();
}

void CHauptmenueView::DeleteCategory(std::int32_t nummer) {
    VitrinoObject category;
    if (nummer < 0 || !category.LoadByNummer(nummer))
        return;
    // A category that still has children is refused before the question, so that no series is left
    // with a Parent that is gone.
    if (HasChild(nummer)) {
        ShowMessage(StringId::KategorieNichtLeer);
        return;
    }
    if (ShowMessage(StringId::KategorieLoeschenFrage, category.GetName()) != IDOK)
        return;
    const ChangeStep step(StringId::SchrittKategorieLoeschen);
    // The record goes first: when the disk refuses, tables and lists still show what the file holds.
    if (!DeleteObject(category))
        return;
    m_categories->RemoveObject(nummer);
    if (m_currentCategory < 0) {
        m_list->RemoveObject(nummer);
    } else if (m_currentCategory == nummer) {
        // The number no longer names a record, so the view goes back to all categories before
        // Refresh would try to load it.
        m_currentCategory = kAllCategories;
        Refresh();
    }
}

void CHauptmenueView::EditSelectedSeries() {
    VitrinoObject series;
    // With all categories shown the selected row is a category, so this must be ruled out before
    // the selection is taken for a series.
    if (m_currentCategory <= 0 || !series.LoadByNummer(SelectedNummer()))
        return;
    const VitrinoObject before = series;
    // Not const as in the other functions, because the step may be renamed below.
    ChangeStep step(StringId::SchrittSerieBearbeiten);
    if (!series.Edit() || !SaveObject(before, series))
        return;
    // Whether the edit was also a move is known only now. If Parent was 5 and is now 7, the step
    // is renamed, and the series leaves the list of category 5.
    if (series.Parent != before.Parent)
        step.Rename(StringId::SchrittSerieVerschieben);
    if (series.Parent == m_currentCategory)
        m_list->RefreshObject(series);
    else
        m_list->RemoveObject(series.Nummer); // moved to another category
}

void CHauptmenueView::DeleteSelectedSeries() {
    VitrinoObject series;
    if (m_currentCategory <= 0 || !series.LoadByNummer(SelectedNummer()))
        return;
    // As with a category, a series that still has children is refused before the question.
    if (HasChild(series.Nummer)) {
        ShowMessage(StringId::SerieNichtLeer);
        return;
    }
    if (ShowMessage(StringId::SerieLoeschenFrage, series.GetName()) != IDOK)
        return;
    const ChangeStep step(StringId::SchrittSerieLoeschen);
    if (!DeleteObject(series))
        return;
    // Removed only after DeleteObject succeeded, so a failed deletion keeps its row.
    m_list->RemoveObject(series.Nummer);
}

void CHauptmenueView::OnDestroy() {
    // With series 12 selected in category 5 this stores 12, and OnInitDialog finds category 5
    // again through the Parent of the series. Without a selection 5 is stored, and with all
    // categories shown -1, even if a row is selected there.
    std::int32_t last = m_currentCategory;
    if (m_currentCategory > 0 && HasSelection())
        last = SelectedNummer();
    CEinstellungsDatei().Set(settings::LastObject, last);
}

} // namespace vitrino

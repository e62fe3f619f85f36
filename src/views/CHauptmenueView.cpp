#include "CHauptmenueView.h"

#include "CObjektListe.h"
#include "CUebernahme10Dlg.h"
#include "DialogBuilder.h"
#include "controls/CCaptionBar.h"
#include "controls/CImageControl.h"
#include "controls/CMarkupTextControl.h"
#include "model/CSummenSatz.h"
#include "model/MoneyText.h"
#include "model/NamenTabelle.h"
#include "model/ObjectQueries.h"
#include "model/SummenTabelle.h"
#include "model/VitrinoObject.h"
#include "platform/BaseDirectory.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "res/StringFormat.h"
#include "res/StringTable.h"
#include "startup/CEinstellungsDatei.h"
#include "startup/DataVersion.h"
#include "text/CaseFold.h"

namespace vitrino {
namespace {

constexpr ViewResources kResources{132, 128, 128, 145};
const QColor kCaptionColour(164, 204, 255);

// Commands of this view
constexpr int kShow = 32793;
constexpr int kAllCategoriesCommand = 32796;
constexpr int kBack = 32775;
constexpr int kNew = 32784;
constexpr int kEdit = 32782;
constexpr int kDelete = 32786;
constexpr int kNewCategory = 32808;
constexpr int kEditCategory = 32809;
constexpr int kDeleteCategory = 32810;
constexpr int kNewSeries = 32811;
constexpr int kEditSeries = 32802;
constexpr int kDeleteSeries = 32820;
constexpr int kIconNew = 32824;
constexpr int kIconEdit = 32825;
constexpr int kIconDelete = 32826;
constexpr int kIconShow = 32827;
constexpr int kTakeOver = 32871;

// Object list kinds
constexpr int kSeriesOfCategory = 0;
constexpr int kCategoryReport = 1;
constexpr int kCategoryIcons = 4;

constexpr MessageStyle kDeleteQuestion{MessageIcon::Question, MessageButtons::OkCancel, IDCANCEL};

std::int32_t SelectedNummerOf(const CObjektListe& list) {
    int position = -1;
    const int row = list.GetNextSelected(position);
    return row < 0 ? -1 : list.GetItemData(row);
}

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
    if (!categoryHeading || !m_heading || !m_picture || !m_panel || !m_list || !m_categories)
        return false;
    categoryHeading->SetBackgroundColour(kCaptionColour);
    m_heading->SetBackgroundColour(kCaptionColour);

    m_list->AttachList(1001);
    m_list->SetContextMenu(Host().CreateCommandMenu(144, m_list));
    m_categories->AttachList(1004);
    m_categories->SetContextMenu(Host().CreateCommandMenu(145, m_categories));
    m_categories->FillByKind(kCategoryIcons, 0);
    m_categories->EnableOneClickActivate();

    connect(m_list, &CReportListCtrl::itemActivated, this, [this] { ShowSelection(); });
    connect(m_categories, &CReportListCtrl::itemActivated, this, [this] { ShowCategoryOfIconList(); });
    for (CObjektListe* list : {m_list, m_categories})
        connect(list, &CReportListCtrl::selectionStateChanged, this, [this] { Host().RequestCommandUpdate(); });

    // Back where the collector left: a series (selected in its category) or a category.
    std::int32_t seriesToSelect = -1;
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
    Refresh();
    if (const int row = m_list->FindItemByData(seriesToSelect); seriesToSelect > 0 && row >= 0)
        m_list->EnsureVisible(row, true);
    return true;
}

void CHauptmenueView::RegisterCommands() {
    OnCommand(kShow, [this] { ShowSelection(); });
    OnCommand(kAllCategoriesCommand, [this] {
        m_currentCategory = kAllCategories;
        Refresh();
    });
    OnCommand(kBack, [this] { Host().PostCommand(kAllCategoriesCommand); });
    OnCommand(kNew, [this] { Host().PostCommand(m_currentCategory > 0 ? kNewSeries : kNewCategory); });
    OnCommand(kEdit, [this] {
        if (m_currentCategory > 0)
            Host().PostCommand(HasSelection() ? kEditSeries : kEditCategory);
        else if (HasSelection())
            Host().PostCommand(kEditCategory);
    });
    OnCommand(kDelete, [this] {
        if (m_currentCategory > 0)
            Host().PostCommand(HasSelection() ? kDeleteSeries : kDeleteCategory);
        else if (HasSelection())
            Host().PostCommand(kDeleteCategory);
    });
    OnCommand(kNewCategory, [this] { NewCategory(); });
    OnCommand(kTakeOver, [this] {
        if (RunDatenuebernahme(this))
            ReloadAll();
    });
    OnCommand(kEditCategory, [this] { EditCategory(ChosenCategory()); });
    OnCommand(kDeleteCategory, [this] { DeleteCategory(ChosenCategory()); });
    OnCommand(kNewSeries, [this] { NewSeries(); });
    OnCommand(kEditSeries, [this] { EditSelectedSeries(); });
    OnCommand(kDeleteSeries, [this] { DeleteSelectedSeries(); });
    OnCommand(kIconNew, [this] { Host().PostCommand(kNewCategory); });
    OnCommand(kIconEdit, [this] { EditCategory(SelectedIconNummer()); });
    OnCommand(kIconDelete, [this] { DeleteCategory(SelectedIconNummer()); });
    OnCommand(kIconShow, [this] { ShowCategoryOfIconList(); });

    EnableWhen({kShow, kEdit, kDelete}, [this] { return HasSelection(); });
    EnableWhen({kEditCategory, kDeleteCategory}, [this] { return m_currentCategory >= 0 || HasSelection(); });
    EnableWhen({kEditSeries, kDeleteSeries}, [this] { return m_currentCategory >= 0 && HasSelection(); });
    EnableWhen({kIconEdit, kIconDelete, kIconShow}, [this] { return SelectedIconNummer() >= 0; });
    EnableWhen({kBack, kNewSeries, kAllCategoriesCommand}, [this] { return m_currentCategory >= 0; });
    OnUpdateCommand(kNew, [this](CommandUpdate& update) { UpdateNewButton(update); });
}

// "Neu" creates a category with all categories shown and a series with one category shown; it says so.
void CHauptmenueView::UpdateNewButton(CommandUpdate& update) {
    StringId text = StringId::NeueSerie;
    if (m_currentCategory < 0)
        text = StringId::NeueKategorie;
    else if (update.source == CommandSource::Toolbar && m_currentCategory > 0)
        text = StringId::NeueSerieKnopf; // blanks keep the button about as wide as "Neue Kategorie"
    update.text = LoadString(text);
}

std::int32_t CHauptmenueView::SelectedNummer() const {
    return m_list ? SelectedNummerOf(*m_list) : -1;
}

std::int32_t CHauptmenueView::SelectedIconNummer() const {
    return m_categories ? SelectedNummerOf(*m_categories) : -1;
}

std::int32_t CHauptmenueView::ChosenCategory() const {
    return m_currentCategory >= 0 ? m_currentCategory : SelectedNummer();
}

void CHauptmenueView::ShowPicture(const std::string& path) {
    if (path.empty())
        m_picture->ClearPicture();
    else
        m_picture->LoadPicture(path);
}

void CHauptmenueView::Refresh() {
    if (m_currentCategory < 0) {
        m_heading->SetWindowText(LoadString(StringId::AlleKategorienTitel));
        ShowPicture(GetBaseDirectory() + "bilder/kt_all.jpg");
        m_panel->SetWindowText(FormatString(StringId::VersionInfo, GetVersionText(), std::string()));
        m_list->FillByKind(kCategoryReport, 0);
    } else {
        VitrinoObject category;
        if (category.LoadByNummer(m_currentCategory)) {
            CSummenSatz tally;
            GetTally(category.Nummer, tally);
            m_heading->SetWindowText(category.GetName());
            const std::string picture = category.GetPicture();
            ShowPicture(picture.empty() ? std::string() : GetBaseDirectory() + "bilder/" + picture);
            m_panel->SetWindowText(FormatString(StringId::KategorieInfo, category.GetName(), category.GetText(),
                                                tally.Figuren, MoneyText(tally.KatalogWert),
                                                MoneyText(tally.MeinWert)));
        } else {
            m_heading->SetWindowText({});
            ShowPicture({});
            m_panel->SetWindowText({});
        }
        m_list->FillByKind(kSeriesOfCategory, m_currentCategory);
    }
    Host().RequestCommandUpdate();
}

void CHauptmenueView::ReloadAll() {
    m_categories->FillByKind(kCategoryIcons, 0);
    Refresh();
}

void CHauptmenueView::ShowSelection() {
    VitrinoObject object;
    const std::int32_t selected = SelectedNummer();
    if (selected < 0 || !object.LoadByNummer(selected))
        return;
    if (object.Typ == TypKategorie) {
        m_currentCategory = object.Nummer;
        Refresh();
    } else if (object.Typ == TypSerie) {
        Host().SetView(3, object.Nummer);
    }
}

void CHauptmenueView::ShowCategoryOfIconList() {
    VitrinoObject object;
    const std::int32_t selected = SelectedIconNummer();
    if (selected < 0 || !object.LoadByNummer(selected) || object.Typ != TypKategorie)
        return;
    m_currentCategory = object.Nummer;
    Refresh();
}

void CHauptmenueView::NewCategory() {
    VitrinoObject category; // Typ 0
    if (!category.Edit() || !category.Add())
        return;
    AddToTallies(category);
    AddName(category);
    m_categories->RefreshObject(category);
    m_currentCategory = category.Nummer;
    Refresh();
}

void CHauptmenueView::NewSeries() {
    if (m_currentCategory <= 0)
        return;
    VitrinoObject series;
    series.Typ = TypSerie;
    series.Parent = m_currentCategory;
    series.Jahr = Today().year;
    series.Anzahl = 1; // the series' number within its year
    if (!series.Edit() || !series.Add())
        return;
    AddToTallies(series);
    AddName(series);
    Host().SetView(3, series.Nummer);
}

void CHauptmenueView::EditCategory(std::int32_t nummer) {
    VitrinoObject category;
    if (nummer < 0 || !category.LoadByNummer(nummer))
        return;
    const VitrinoObject before = category;
    if (!category.Edit() || !category.Save())
        return;
    UpdateTallies(before, category);
    UpdateName(category);
    m_categories->RefreshObject(category);
    if (m_currentCategory < 0)
        m_list->RefreshObject(category);
    else if (m_currentCategory == nummer)
        Refresh();
}

void CHauptmenueView::DeleteCategory(std::int32_t nummer) {
    VitrinoObject category;
    if (nummer < 0 || !category.LoadByNummer(nummer))
        return;
    if (HasChild(nummer)) {
        ShowMessage(LoadString(StringId::KategorieNichtLeer));
        return;
    }
    if (ShowMessage(FormatString(StringId::KategorieLoeschenFrage, category.GetName()), kDeleteQuestion) != IDOK)
        return;
    // The record goes first: when the disk refuses, tables and lists still show what the file holds.
    if (!category.Delete(-1))
        return;
    RemoveFromTallies(category);
    RemoveName(category);
    m_categories->RemoveObject(nummer);
    if (m_currentCategory < 0) {
        m_list->RemoveObject(nummer);
    } else if (m_currentCategory == nummer) {
        m_currentCategory = kAllCategories;
        Refresh();
    }
}

void CHauptmenueView::EditSelectedSeries() {
    VitrinoObject series;
    if (m_currentCategory <= 0 || !series.LoadByNummer(SelectedNummer()))
        return;
    const VitrinoObject before = series;
    if (!series.Edit() || !series.Save())
        return;
    UpdateTallies(before, series);
    UpdateName(series);
    if (series.Parent == m_currentCategory)
        m_list->RefreshObject(series);
    else
        m_list->RemoveObject(series.Nummer); // moved to another category
}

void CHauptmenueView::DeleteSelectedSeries() {
    VitrinoObject series;
    if (m_currentCategory <= 0 || !series.LoadByNummer(SelectedNummer()))
        return;
    if (HasChild(series.Nummer)) {
        ShowMessage(LoadString(StringId::SerieNichtLeer));
        return;
    }
    if (ShowMessage(FormatString(StringId::SerieLoeschenFrage, series.GetName()), kDeleteQuestion) != IDOK)
        return;
    if (!series.Delete(-1))
        return;
    RemoveFromTallies(series);
    RemoveName(series);
    m_list->RemoveObject(series.Nummer);
}

void CHauptmenueView::OnDestroy() {
    std::int32_t last = m_currentCategory;
    if (m_currentCategory > 0 && HasSelection())
        last = SelectedNummer();
    CEinstellungsDatei().Set(settings::LastObject, last);
}

} // namespace vitrino

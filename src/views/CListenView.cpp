#include "CListenView.h"

#include "CListenAuswahlDlg.h"
#include "DialogBuilder.h"
#include "GroupListColumns.h"
#include "Thumbnails.h"
#include "desktop/BrowserLauncher.h"
#include "desktop/FileDialogs.h"
#include "controls/CCaptionBar.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CTotalsBar.h"
#include "model/NamenTabelle.h"
#include "platform/Messages.h"
#include "res/CommandIds.h"
#include "res/MessageStyles.h"
#include "startup/ListenEinstellungen.h"
#include "text/TextCodec.h"

#include <algorithm>

namespace vitrino {
namespace {

constexpr ViewResources kResources{144, 146, 146, 148};

// Commands of this view
constexpr int kMeineSammlung = 32833; // to 32836: one per list kind
constexpr int kOutput = 32839;
constexpr int kHtmlPage = 32844;
constexpr int kTextFile = 32845;
constexpr int kOptions = 32847;
constexpr int kOutputMenu = 150;

constexpr int kThumbnailSize = 16;

} // namespace

CListenView::CListenView(ViewHost& host) : CViewDlg(kResources, host), m_optionen(ReadListenOptionen()) {
    RegisterCommands();
}

bool CListenView::OnInitDialog() {
    m_caption = DlgItem<CCaptionBar>(this, 1021);
    m_list = DlgItem<CGroupListCtrl>(this, 1001);
    m_totals = DlgItem<CTotalsBar>(this, 1032);
    if (!m_caption || !m_list || !m_totals)
        return false;
    RegisterDropDown(kOutput, kOutputMenu);
    m_caption->SetBackgroundColour(kTitleBarColour);
    m_list->AttachList(1001);
    m_list->SetSingleSelection(true);
    m_list->SetTotalsBar(m_totals);
    m_list->SetColumnCount(static_cast<int>(ListenSpalten(m_optionen).size()));
    BuildTables();
    FillList();
    ShowTitle();
    return true;
}

void CListenView::RegisterCommands() {
    for (int art = ListeMeineSammlung; art <= ListeAlleFiguren; ++art)
        OnCommand(kMeineSammlung + art, [this, art] { ChooseList(art); });
    OnCommand(kOptions, [this] { ChooseOptions(); });
    OnCommand(kHtmlPage, [this] { SaveHtml(); });
    OnCommand(kTextFile, [this] { SaveText(); });
    OnCommand(command::Print, [this] { PrintList(); });
    // Only its arrow does something: the output menu.
    OnCommand(kOutput, [] {});
}

void CListenView::ChooseList(int art) {
    ListenOptionen start = m_optionen;
    start.art = art;
    CListenAuswahlDlg dialog(start, GetNameOf(m_optionen.kategorie), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_optionen = dialog.Optionen();
    WriteListenAuswahl(m_optionen);
    BuildTables();
    FillList();
    ShowTitle();
}

void CListenView::ChooseOptions() {
    CListenOptionDlg dialog(m_optionen, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_optionen = dialog.Optionen();
    WriteListenXOptionen(m_optionen);
    FillList();
}

void CListenView::BuildTables() {
    m_auswahl = WaehleListenFiguren(m_optionen);
    ThumbnailList thumbnails(kThumbnailSize, m_list->devicePixelRatio());
    m_imageOf.clear();
    for (const ListenSerie& serie : m_auswahl)
        for (const ListenFigur& figur : serie.figuren)
            if (!figur.bild.empty())
                m_imageOf[figur.nummer] = thumbnails.IndexOf(figur.bild);
    m_list->SetImages(thumbnails.TakeImages());
}

void CListenView::FillList() {
    const ListenTabelle liste = FuelleListe(m_auswahl, m_optionen);
    ShowColumns(*m_list, liste.spalten);
    std::vector<int> images;
    images.reserve(liste.zeilen.size());
    for (const ListenZeile& zeile : liste.zeilen) {
        const auto found = m_imageOf.find(zeile.nummer);
        images.push_back(zeile.nummer > 0 && found != m_imageOf.end() ? found->second : -1);
    }
    m_list->SetRows(liste.zeilen, images);
    m_list->AutoSizeColumns(-1);
    ShowTotals(*m_totals, liste.summen);
}

void CListenView::ShowTitle() {
    m_caption->SetWindowText(ListenTitel(m_optionen));
}

void CListenView::SaveHtml() {
    std::string fileName = "listen.html";
    std::string path;
    if (!ChooseSaveFile("*.html | Htmldokumente ||", "", ".html", fileName, path))
        return;
    if (m_list->WriteHtml(path, m_caption->WindowText()))
        OpenInBrowser(path);
}

void CListenView::PrintList() {
    std::string title = m_caption->WindowText();
    std::replace(title.begin(), title.end(), '\n', ' ');
    m_list->Print(title);
}

void CListenView::SaveText() {
    std::string fileName = "listen.txt";
    std::string path;
    if (!ChooseSaveFile("*.txt | Textdateien ||", "", "txt", fileName, path))
        return;
    if (m_list->WriteText(path))
        ShowMessage(StringId::TextdateiErstellt, Cp1252FromUtf8(path));
}

} // namespace vitrino

/*
 * Shows one list of figures grouped by series and keeps it in step with the chosen options. The
 * work has two stages: BuildTables turns m_optionen into the selection m_auswahl and a thumbnail
 * index per figure, and FillList turns both into rows, images and totals. Choosing a list runs
 * both stages and renews the title, while changed "X" options repeat only the second. FillList
 * therefore relies on an earlier BuildTables, and both need the controls that OnInitDialog looks
 * up.
 */
#include "CListenView.h"

#include "CListenAuswahlDlg.h"
#include "CTauschDlg.h"
#include "CTauschErgebnisDlg.h"
#include "DialogBuilder.h"
#include "GroupListFiller.h"
#include "ListFiles.h"
#include "Thumbnails.h"
#include "controls/CCaptionBar.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CTotalsBar.h"
#include "model/NamenTabelle.h"
#include "res/CommandIds.h"
#include "startup/ListenEinstellungen.h"

namespace vitrino {
namespace {

constexpr ViewResources kResources{144, 146, 146, 148};
constexpr int kOutputMenu = 150; // the "Ausgabe" button's drop-down

// One command per list kind, in the kinds' order.
static_assert(command::ListAllFigures - command::ListMyCollection == ListeAlleFiguren - ListeMeineSammlung);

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
    // The child frame reads the drop-downs once, while it builds the toolbar for this view; one
    // registered later would get no menu.
    RegisterDropDown(command::ListOutput, kOutputMenu);
    m_caption->SetBackgroundColour(kTitleBarColour);
    PrepareGroupList(*m_list, 1001, *m_totals, static_cast<int>(ListenSpalten(m_optionen).size()));
    BuildTables();
    FillList();
    ShowTitle();
    return true;
}

void CListenView::RegisterCommands() {
    // The kind is added to the first command's id, so kinds and commands must run in step: kind 2
    // answers to ListMyCollection + 2.
    for (int art = ListeMeineSammlung; art <= ListeAlleFiguren; ++art)
        OnCommand(command::ListMyCollection + art, [this, art] { ChooseList(art); });
    OnCommand(command::ListOptions, [this] { ChooseOptions(); });
    for (const int output : kListOutputCommands)
        OnCommand(output, [this, output] {
            // The caption is read when the command runs, so the output carries the title of the
            // list then on screen.
            RunListOutput(output, *m_list, {"listen", m_caption->WindowText(), StringId::ListeGruppeSerie});
        });
    OnCommand(command::TradeMatch, [this] { CompareWithPartner(); });
    // Only its arrow does something: the output menu.
    OnCommand(command::ListOutput, [] {});
}

void CListenView::ChooseList(int art) {
    // Works on a copy, so a cancelled dialog leaves the shown list and its options untouched.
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

void CListenView::CompareWithPartner() {
    CTauschDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CTauschErgebnisDlg result(dialog.Listen(), GleicheAb(dialog.Listen(), AlleFigurenZumTausch()), this);
    result.exec();
}

void CListenView::ChooseOptions() {
    CListenOptionDlg dialog(m_optionen, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_optionen = dialog.Optionen();
    WriteListenXOptionen(m_optionen);
    // The selection and its thumbnails stay as they are; only the rows are made again.
    FillList();
}

void CListenView::BuildTables() {
    m_auswahl = WaehleListenFiguren(m_optionen);
    ThumbnailList thumbnails(kThumbnailSize, m_list->devicePixelRatio());
    std::vector<std::string> pictures;
    for (const ListenSerie& serie : m_auswahl)
        for (const ListenFigur& figur : serie.figuren)
            if (!figur.bild.empty())
                pictures.push_back(figur.bild);
    thumbnails.DecodeAhead(pictures);
    // Indexes from the previous image list mean nothing in the new one, so the map is emptied and
    // filled together with it.
    m_imageOf.clear();
    for (const ListenSerie& serie : m_auswahl)
        for (const ListenFigur& figur : serie.figuren)
            if (!figur.bild.empty())
                m_imageOf[figur.nummer] = thumbnails.IndexOf(figur.bild);
    m_list->SetImages(thumbnails.TakeImages());
}

void CListenView::FillList() {
    const ListenTabelle liste = FuelleListe(m_auswahl, m_optionen);
    std::vector<int> images;
    images.reserve(liste.zeilen.size());
    for (const ListenZeile& zeile : liste.zeilen) {
        const auto found = m_imageOf.find(zeile.nummer);
        // -1 stands for no image: a row with "Nummer" 0 gets it, and so does a figure without a
        // picture, which has no entry in m_imageOf.
        images.push_back(zeile.nummer > 0 && found != m_imageOf.end() ? found->second : -1);
    }
    FillGroupList(*m_list, *m_totals, liste, images);
    m_list->AutoSizeColumns(-1);
}

void CListenView::ShowTitle() {
    m_caption->SetWindowText(ListenTitel(m_optionen));
}

} // namespace vitrino

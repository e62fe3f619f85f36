/*
 * Shows the two directions of a trade comparison side by side as tabs and sends the visible one to
 * the output commands. The constructor builds both pages through MakePage, then adds the note and
 * the buttons below them. Index 0 stands for "bekommen" and index 1 for "geben" in m_pages and in
 * the tab order alike, and Output depends on that match.
 */
#include "CTauschErgebnisDlg.h"

#include "CommandMenus.h"
#include "DialogBuilder.h"
#include "GroupListFiller.h"
#include "ListFiles.h"
#include "controls/CCaptionBar.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CTotalsBar.h"
#include "qt/QtText.h"
#include "res/CommandIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vitrino {
namespace {

constexpr int kPageTemplate = 171;
constexpr int kOutputMenu = 150; // the lists view's output commands
constexpr int kThumbnailSize = 16;

} // namespace

CTauschErgebnisDlg::CTauschErgebnisDlg(const std::vector<PartnerListe>& listen,
                                       const TauschErgebnis& ergebnis, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)) {
    const std::string title = TauschTitel(listen, StringId::TauschBekommen);
    // The window title is the first line of the list title without its first character: for
    // "#Abc\nxyz" the break is at 4, so three characters from position 1 give "Abc". Without a
    // break the count is huge and substr takes the rest. The title must not be empty, since substr
    // throws when it starts beyond the end.
    setWindowTitle(ToQString(title.substr(1, title.find('\n') - 1)));
    m_pages[0] = MakePage(StringId::TauschBekommen, listen, ergebnis.bekommen);
    m_pages[1] = MakePage(StringId::TauschGeben, listen, ergebnis.geben);
    m_tabs->addTab(m_pages[0].widget, ToQString(TauschReiter(StringId::TauschBekommen, ergebnis.bekommen)));
    m_tabs->addTab(m_pages[1].widget, ToQString(TauschReiter(StringId::TauschGeben, ergebnis.geben)));

    std::string note;
    // A line break goes before each line but the first, so the note neither starts nor ends with
    // an empty line.
    for (const std::string& line : TauschHinweis(listen, ergebnis))
        note += (note.empty() ? "" : "\n") + line;
    m_note = new QLabel(ToQString(note), this);
    m_note->setWordWrap(true);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_output = new QPushButton(QStringLiteral("Ausgabe"), this);
    // The button is the menu's parent and so deletes it; the menu passes the chosen command id on
    // to Output.
    m_output->setMenu(BuildPopupMenu(kOutputMenu, m_output, [this](int commandId) { Output(commandId); }));
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_output);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
    setSizeGripEnabled(true);
    // The note wraps to the window's width: its lines are counted in before the window is sized.
    layout->activate();
    // The wrapped note makes the height depend on the width, so the hint's width is settled first
    // and the height asked for that width.
    resize(sizeHint().width(), heightForWidth(sizeHint().width()));
}

// Builds one page from the template, replaces the fixed places by a layout and fills the list. It
// is called while the tabs are still empty; the constructor adds the page afterwards.
CTauschErgebnisDlg::Page CTauschErgebnisDlg::MakePage(StringId welche,
                                                      const std::vector<PartnerListe>& listen,
                                                      const ListenTabelle& liste) {
    Page page;
    page.widget = new QWidget(m_tabs);
    BuildFromTemplate(page.widget, kPageTemplate);
    // The widget has just been sized by the template; taking that as the minimum keeps the window
    // from squeezing the page below it.
    page.widget->setMinimumSize(page.widget->size());
    page.caption = DlgItem<CCaptionBar>(page.widget, 1021);
    page.list = DlgItem<CGroupListCtrl>(page.widget, 1001);
    page.totals = DlgItem<CTotalsBar>(page.widget, 1032);
    // Caption and totals keep the height the template gives them; the list takes the rest.
    page.caption->setFixedHeight(page.caption->height());
    // Both heights are read before the layout exists, while they are still those of the template.
    page.totals->setFixedHeight(page.totals->height());
    auto* layout = new QVBoxLayout(page.widget);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(2);
    layout->addWidget(page.caption);
    layout->addWidget(page.list, 1);
    layout->addWidget(page.totals);

    page.caption->SetBackgroundColour(kTitleBarColour);
    // Output reads this text back from the caption, so the output carries the same title as the
    // page.
    page.caption->SetWindowText(TauschTitel(listen, welche));
    // The list is prepared with one column per entry of the table before any row goes in.
    PrepareGroupList(*page.list, 1001, *page.totals, static_cast<int>(liste.spalten.size()));
    // The lists as the lists view shows them: a thumbnail per figure with a picture.
    FillGroupList(*page.list, *page.totals, liste, SetRowThumbnails(*page.list, liste, kThumbnailSize));
    page.list->AutoSizeColumns(-1);
    return page;
}

void CTauschErgebnisDlg::Output(int commandId) {
    // Any index other than 1 selects the first page, so m_pages is not read out of range even when
    // no tab is current.
    const bool geben = m_tabs->currentIndex() == 1;
    const Page& page = m_pages[geben ? 1 : 0];
    RunListOutput(
        commandId, *page.list,
        {geben ? "tausch-geben" : "tausch-bekommen", page.caption->WindowText(), StringId::ListeGruppeSerie});
}

} // namespace vitrino

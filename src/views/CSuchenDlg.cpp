/*
 * Searches the collection for a text and hands back the object chosen from the results. Search()
 * and accept() both read the field through ReadSearchText, which refuses a text that is too long,
 * so neither goes on with one. The last text searched for is stored in the settings and offered
 * again when the dialog next opens.
 */
#include "CSuchenDlg.h"

#include "CObjektListe.h"
#include "DialogBuilder.h"
#include "controls/CCaptionBar.h"
#include "model/ObjektAuswahl.h"
#include "platform/Messages.h"
#include "qt/QtText.h"
#include "res/MessageStyles.h"
#include "startup/CEinstellungsDatei.h"

#include <QLineEdit>
#include <QPushButton>

namespace vitrino {
namespace {

constexpr int kTemplate = 155;
constexpr int kSearchField = 1045;
constexpr int kSearchButton = 1047;
constexpr int kResults = 1001;

} // namespace

CSuchenDlg::CSuchenDlg(QWidget* parent)
    : QDialog(parent), m_searchText(CEinstellungsDatei().Get(settings::SuchText)) {
    BuildFromTemplate(this, kTemplate);
    DlgItem<CCaptionBar>(this, 1021)->SetBackgroundColour(kTitleBarColour);
    DlgItem<CCaptionBar>(this, 1022)->SetBackgroundColour(Qt::white);
    auto* field = DlgItem<QLineEdit>(this, kSearchField);
    field->setText(ToQString(m_searchText));
    field->selectAll(); // typing replaces the last text; an arrow key keeps it
    field->setFocus();
    m_results = DlgItem<CObjektListe>(this, kResults);
    m_results->AttachList(kResults);

    connect(DlgItem<QPushButton>(this, kSearchButton), &QPushButton::clicked, this, &CSuchenDlg::Search);
    connect(DlgItem<QPushButton>(this, IDOK), &QPushButton::clicked, this, &CSuchenDlg::accept);
    connect(DlgItem<QPushButton>(this, IDCANCEL), &QPushButton::clicked, this, &CSuchenDlg::reject);
    // Activating a result row does the same as OK, with that row's selection as the answer.
    connect(m_results, &CReportListCtrl::itemActivated, this, &CSuchenDlg::accept);
}

bool CSuchenDlg::ReadSearchText() {
    const std::string text = FromQString(DlgItem<QLineEdit>(this, kSearchField)->text());
    // size() counts the bytes of the string, not its characters. A refused text leaves
    // m_searchText as it was.
    if (text.size() > kMaxSearchTextLength) {
        ShowMessage(StringId::SuchtextZuLang);
        return false;
    }
    m_searchText = text;
    return true;
}

void CSuchenDlg::Search() {
    if (!ReadSearchText())
        return;
    // Cleared before the test for an empty text, so that searching for nothing leaves an empty
    // list instead of the old results.
    m_results->DeleteAllItems();
    if (m_searchText.empty())
        return;
    // Only a text that is really searched for is stored; closing with OK alone does not change the
    // setting.
    CEinstellungsDatei().Set(settings::SuchText, m_searchText);
    m_results->FillBySearch(m_searchText);
}

void CSuchenDlg::accept() {
    if (!ReadSearchText())
        return;
    // Without a selected row the result is -1, and the dialog still closes as accepted.
    m_result = m_results->SelectedItemData().value_or(-1);
    QDialog::accept();
}

} // namespace vitrino

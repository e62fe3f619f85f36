/*
 * Runs two dialogs that set the options for a list: one for kind, category, years and variants,
 * the other for the two X settings. Each holds its own copy of the options, fills its controls on
 * construction and changes the copy only in accept, so a cancelled dialog still returns what it
 * was given. The index in the kind box serves directly as the list kind, so the order of its items
 * must not change on its own.
 */
#include "CListenAuswahlDlg.h"

#include "DialogBuilder.h"
#include "model/SummenTabelle.h"
#include "model/VitrinoObject.h"
#include "platform/Messages.h"
#include "qt/QtText.h"
#include "res/DialogTemplates.h"
#include "res/MessageStyles.h"
#include "text/CaseFold.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <utility>
#include <vector>

namespace vitrino {
namespace {

constexpr int kAuswahlTemplate = 146;
constexpr int kOptionTemplate = 151;
constexpr int kKinds = 1012;
constexpr int kCategories = 1017;
constexpr int kFrom = 1035;
constexpr int kTo = 1036;
constexpr int kVariants = 1038;
constexpr int kCountAsX = 1040;
constexpr int kDoublesAsX = 1041;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
// The items of the kind box, in the order of the list kinds.
constexpr const char* kKindItems[] = {"Meine Sammlung", "Doppelte Figuren", "Fehlende Figuren",
                                      "Alle Figuren"};

} // namespace

CListenAuswahlDlg::CListenAuswahlDlg(const ListenOptionen& optionen, const std::string& kategorieName,
                                     QWidget* parent)
    : CTemplateDlg(kAuswahlTemplate, parent), m_optionen(optionen) {
    m_kinds = DlgItem<QComboBox>(this, kKinds);
    m_categories = DlgItem<QComboBox>(this, kCategories);
    m_from = DlgItem<QLineEdit>(this, kFrom);
    m_to = DlgItem<QLineEdit>(this, kTo);
    for (const char* kind : kKindItems)
        m_kinds->addItem(ToQString(TemplateText(kind)));
    // A kind outside the known range selects the nearest end of the box instead of an index
    // without an item.
    m_kinds->setCurrentIndex(std::clamp(optionen.art, int{ListeMeineSammlung}, int{ListeAlleFiguren}));
    FillCategories(kategorieName);
    m_from->setText(QString::number(optionen.vonJahr));
    m_to->setText(QString::number(optionen.bisJahr));
    DlgItem<QCheckBox>(this, kVariants)->setChecked(optionen.varianten);
}

void CListenAuswahlDlg::FillCategories(const std::string& selectedName) {
    std::vector<std::pair<std::string, std::int32_t>> categories;
    ForEachTally([&](const CSummenSatz& entry) {
        if (entry.Typ == TypKategorie)
            categories.emplace_back(entry.GetName(), entry.Nummer);
    });
    // Categories whose names compare as equal keep the order in which the tally table delivered
    // them.
    std::ranges::stable_sort(categories, NameSortsBefore,
                             [](const auto& category) -> const std::string& { return category.first; });
    int selected = -1;
    for (const auto& [name, nummer] : categories) {
        // The count before addItem is the index the new item will get. If several names match, the
        // first one stays selected.
        if (selected < 0 && EqualsIgnoringCase(name, selectedName))
            selected = m_categories->count();
        m_categories->addItem(ToQString(name), nummer);
    }
    // Without a match the first category is selected; with no categories the index stays -1, which
    // accept turns into category -1.
    if (selected < 0 && !categories.empty())
        selected = 0;
    m_categories->setCurrentIndex(selected);
}

bool CListenAuswahlDlg::TakeYear(QLineEdit* edit, const char* field, int& year) const {
    bool isNumber = false;
    // Empty or non-numeric text leaves isNumber false. Both bounds are valid: 1900 and 2100 are
    // accepted, 1899 and 2101 are not. On refusal year keeps its value and the field is selected
    // for retyping.
    const int typed = edit->text().toInt(&isNumber);
    if (isNumber && typed >= kFirstYear && typed <= kLastYear) {
        year = typed;
        return true;
    }
    ShowMessage(StringId::FeldZahlBereich, std::string(field), kFirstYear, kLastYear);
    edit->setFocus();
    edit->selectAll();
    return false;
}

void CListenAuswahlDlg::accept() {
    // The values are gathered in a copy, so a valid first year is not kept when the second is
    // refused. The test stops at the first bad field, which gives one message at a time.
    ListenOptionen chosen = m_optionen;
    if (!TakeYear(m_from, "Welche Jahre?", chosen.vonJahr) || !TakeYear(m_to, "bis", chosen.bisJahr))
        return;
    chosen.art = m_kinds->currentIndex();
    chosen.kategorie = m_categories->currentIndex() < 0 ? -1 : m_categories->currentData().toInt();
    chosen.varianten = DlgItem<QCheckBox>(this, kVariants)->isChecked();
    m_optionen = chosen;
    QDialog::accept();
}

CListenOptionDlg::CListenOptionDlg(const ListenOptionen& optionen, QWidget* parent)
    : CTemplateDlg(kOptionTemplate, parent), m_optionen(optionen) {
    // Only the two X settings are shown and written here; the other options pass through in
    // m_optionen unchanged.
    DlgItem<QCheckBox>(this, kCountAsX)->setChecked(optionen.anzahlAlsX);
    DlgItem<QCheckBox>(this, kDoublesAsX)->setChecked(optionen.doppeltAlsX);
}

void CListenOptionDlg::accept() {
    m_optionen.anzahlAlsX = DlgItem<QCheckBox>(this, kCountAsX)->isChecked();
    m_optionen.doppeltAlsX = DlgItem<QCheckBox>(this, kDoublesAsX)->isChecked();
    QDialog::accept();
}

} // namespace vitrino

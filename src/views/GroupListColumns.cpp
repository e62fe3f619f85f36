/*
 * Copies headings and totals texts from a built list's vectors to the controls, a text's position
 * in its vector being its column number.
 */
#include "GroupListColumns.h"

#include "controls/CGroupListCtrl.h"
#include "controls/CTotalsBar.h"

namespace vitrino {
namespace {

ColumnAlign AlignOf(SpaltenAusrichtung ausrichtung) {
    switch (ausrichtung) {
    case SpaltenAusrichtung::Rechts:
        return ColumnAlign::Right;
    case SpaltenAusrichtung::Mitte:
        return ColumnAlign::Centre;
    // Left leaves the switch for the final return, which also catches a value outside the
    // enumeration.
    case SpaltenAusrichtung::Links:
        break;
    }
    return ColumnAlign::Left;
}

} // namespace

void ShowColumns(CGroupListCtrl& list, const std::vector<ListenSpalte>& spalten) {
    for (std::size_t column = 0; column < spalten.size(); ++column)
        list.SetColumn(static_cast<int>(column), spalten[column].titel, AlignOf(spalten[column].ausrichtung),
                       0);
}

void ShowTotals(CTotalsBar& totals, const std::vector<std::string>& summen) {
    // The flag is true for the last text alone: three totals pass false, false, true. An empty
    // vector sets no text.
    for (std::size_t column = 0; column < summen.size(); ++column)
        totals.SetText(static_cast<int>(column), summen[column], column + 1 == summen.size());
}

} // namespace vitrino

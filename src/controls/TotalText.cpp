/*
 * Turns cell texts into terms and adds these up to a column total. ReadTotalTerm extracts the
 * number, the unit's position and the decimal flag, ColumnTotal::Add accumulates them, and Format
 * writes the result without changing the state. FormatTotal runs all three for a list of texts.
 */
#include "TotalText.h"

#include "text/NumberText.h"

namespace vitrino {
namespace {

// "12.50 EUR" has its last blank at 5 and gives 6; "12 " and " EUR" give 0. A real unit never
// starts at 0, so 0 can mean none.
std::uint32_t UnitStartOf(std::string_view cell) {
    const auto blank = cell.rfind(' ');
    if (blank == std::string_view::npos || blank == 0 || blank + 1 == cell.size())
        return 0;
    return static_cast<std::uint32_t>(blank + 1);
}

} // namespace

// 2.375 becomes 2375, 2380, 238 and then 2.38; the offset follows the sign, so -2.375 gives -2.38.
double RoundTotalToCents(double value) {
    long long thousandths = static_cast<long long>(value * 1000);
    thousandths += thousandths < 0 ? -5 : 5;
    return static_cast<double>(thousandths / 10) * 0.01;
}

TotalTerm ReadTotalTerm(std::string_view cell) {
    if (cell.empty())
        return {};
    return {LeadingDoubleOrZero(cell), UnitStartOf(cell), false, cell.find('.') != std::string_view::npos};
}

ColumnTotal::ColumnTotal(std::string unit) : m_unit(std::move(unit)), m_unitGiven(!m_unit.empty()) {}

// The text must be the one the term was read from, because unitStart indexes into it. Rows are
// counted before the empty check, so empty cells lower the average.
void ColumnTotal::Add(const TotalTerm& term, std::string_view text) {
    ++m_rows;
    if (term.empty)
        return;
    m_twoDecimals = m_twoDecimals || term.decimalPoint;
    if (!m_unitGiven && m_unit.empty() && term.unitStart > 0)
        m_unit = text.substr(term.unitStart);
    m_sum = RoundTotalToCents(m_sum + term.value);
}

std::optional<std::string> ColumnTotal::Format(int kind) const {
    // A count uses only a unit given to the constructor, not one picked up from a cell.
    if (kind == kTotalCount)
        return std::to_string(m_rows) + " " + (m_unitGiven ? m_unit : std::string());
    if (kind != kTotalSum && kind != kTotalAverage)
        return std::nullopt;

    double total = m_sum;
    if (kind == kTotalAverage && m_rows > 0)
        total /= static_cast<double>(m_rows);
    // Without a decimal point in any cell the fraction is cut: the average of 3 and 4 shows as 3.
    const std::string number =
        m_twoDecimals ? FormatTwoDecimals(total) : std::to_string(static_cast<long>(total));
    const std::string prefix = kind == kTotalAverage ? "\xD8 " : "";
    return prefix + number + " " + m_unit;
}

std::optional<std::string> FormatTotal(const std::vector<std::string>& cells, int kind, std::string unit) {
    ColumnTotal total(std::move(unit));
    for (const std::string& cell : cells)
        total.Add(ReadTotalTerm(cell), cell);
    return total.Format(kind);
}

} // namespace vitrino

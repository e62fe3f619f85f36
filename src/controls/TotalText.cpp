#include "TotalText.h"

#include "Cp1252Text.h"

namespace vitrino {
namespace {

std::string UnitOf(std::string_view cell) {
    const auto blank = cell.rfind(' ');
    if (blank == std::string_view::npos || blank == 0 || blank + 1 == cell.size())
        return {};
    return std::string(cell.substr(blank + 1));
}

} // namespace

double RoundTotalToCents(double value) {
    long long thousandths = static_cast<long long>(value * 1000);
    thousandths += thousandths < 0 ? -5 : 5;
    return static_cast<double>(thousandths / 10) * 0.01;
}

TotalTerm ReadTotalTerm(std::string_view cell) {
    if (cell.empty())
        return {};
    return {false, cell.find('.') != std::string_view::npos, ParseLeadingDouble(cell), UnitOf(cell)};
}

ColumnTotal::ColumnTotal(std::string unit) : m_unit(std::move(unit)), m_unitGiven(!m_unit.empty()) {}

void ColumnTotal::Add(const TotalTerm& cell) {
    ++m_rows;
    if (cell.empty)
        return;
    m_twoDecimals = m_twoDecimals || cell.decimalPoint;
    if (!m_unitGiven && m_unit.empty())
        m_unit = cell.unit;
    m_sum = RoundTotalToCents(m_sum + cell.value);
}

std::optional<std::string> ColumnTotal::Format(int kind) const {
    if (kind == kTotalCount)
        return std::to_string(m_rows) + " " + (m_unitGiven ? m_unit : std::string());
    if (kind != kTotalSum && kind != kTotalAverage)
        return std::nullopt;

    double total = m_sum;
    if (kind == kTotalAverage && m_rows > 0)
        total /= static_cast<double>(m_rows);
    const std::string number =
        m_twoDecimals ? FormatTwoDecimals(total) : std::to_string(static_cast<long>(total));
    const std::string prefix = kind == kTotalAverage ? "\xD8 " : "";
    return prefix + number + " " + m_unit;
}

std::optional<std::string> FormatTotal(const std::vector<std::string>& cells, int kind, std::string unit) {
    ColumnTotal total(std::move(unit));
    for (const std::string& cell : cells)
        total.Add(ReadTotalTerm(cell));
    return total.Format(kind);
}

} // namespace vitrino

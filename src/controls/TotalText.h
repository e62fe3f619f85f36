#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrino {

enum TotalKind : int { kTotalSum = 0, kTotalAverage = 1, kTotalCount = 2 };

// What one cell adds to its column's total, read once when its text is set.
struct TotalTerm {
    double value = 0;            // atof of the text
    std::uint32_t unitStart = 0; // where the unit starts: after the last blank, when that blank is
                                 // neither first nor last; 0 = no unit
    bool empty = true;           // an empty cell adds nothing but still counts as a row
    bool decimalPoint = false;   // a "." anywhere makes the total show two decimals
};

TotalTerm ReadTotalTerm(std::string_view cell);

// Adds up a column row by row for the totals bar: the sum (rounded to cents after every row), the
// average ("Ø " in front) or the row count, followed by the unit. Without a unit the unit of the
// first cell that has one ("12.50 EUR") is taken. Texts are Windows-1252.
class ColumnTotal {
public:
    explicit ColumnTotal(std::string unit);

    // The term read from `text`.
    void Add(const TotalTerm& term, std::string_view text);
    // Nothing for an unknown kind.
    std::optional<std::string> Format(int kind) const;

private:
    std::string m_unit;
    bool m_unitGiven;
    bool m_twoDecimals = false;
    double m_sum = 0;
    std::size_t m_rows = 0;
};

// The total of a column with these cell texts.
std::optional<std::string> FormatTotal(const std::vector<std::string>& cells, int kind, std::string unit);

// Rounds to two decimals the way the totals always have: half away from zero on the third decimal.
double RoundTotalToCents(double value);

} // namespace vitrino

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vitrino {

enum TotalKind : int { kTotalSum = 0, kTotalAverage = 1, kTotalCount = 2 };

// The text a totals bar shows under a column with these cell texts (Windows-1252): the sum, the
// average ("Ø " in front) or the row count, followed by the unit. Without a unit the unit of the
// first cell that has one ("12.50 EUR") is taken. Two decimals when any cell has a ".". Nothing for
// an unknown kind.
std::optional<std::string> FormatTotal(const std::vector<std::string>& cells, int kind, std::string unit);

// Rounds to two decimals the way the totals always have: half away from zero on the third decimal.
double RoundTotalToCents(double value);

} // namespace vitrino

#include "TotalText.h"

#include "text/NumberText.h"

namespace vitrino {
namespace {

// The part after the last blank, when that blank is neither the first nor the last character.
std::string UnitOf(const std::string& cell) {
    const auto blank = cell.rfind(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 == cell.size())
        return {};
    return cell.substr(blank + 1);
}

} // namespace

double RoundTotalToCents(double value) {
    long long thousandths = static_cast<long long>(value * 1000);
    thousandths += thousandths < 0 ? -5 : 5;
    return static_cast<double>(thousandths / 10) * 0.01;
}

std::optional<std::string> FormatTotal(const std::vector<std::string>& cells, int kind, std::string unit) {
    if (kind == kTotalCount)
        return std::to_string(cells.size()) + " " + unit;
    if (kind != kTotalSum && kind != kTotalAverage)
        return std::nullopt;

    const bool unitGiven = !unit.empty();
    bool twoDecimals = false;
    double sum = 0;
    for (const std::string& cell : cells) {
        if (cell.empty())
            continue;
        twoDecimals = twoDecimals || cell.find('.') != std::string::npos;
        if (!unitGiven && unit.empty())
            unit = UnitOf(cell);
        sum = RoundTotalToCents(sum + LeadingDoubleOrZero(cell));
    }
    if (kind == kTotalAverage && !cells.empty())
        sum /= static_cast<double>(cells.size());

    const std::string number = twoDecimals ? FormatTwoDecimals(sum) : std::to_string(static_cast<long>(sum));
    const std::string prefix = kind == kTotalAverage ? "\xD8 " : "";
    return prefix + number + " " + unit;
}

} // namespace vitrino

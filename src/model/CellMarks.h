#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// The formatting prefixes of group-list cells: a first cell starting with "<group>" makes a group
// heading; "<green>" and "<red>" colour a cell. Case does not matter.
enum class CellMark { Plain, Group, Green, Red };

struct MarkedCell {
    CellMark mark = CellMark::Plain;
    std::string text; // without the prefix
};

MarkedCell ParseCellMark(std::string_view text, bool firstColumn);

} // namespace vitrino

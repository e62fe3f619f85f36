#pragma once

#include "model/CellMarks.h"

#include <QColor>

namespace vitrino {

// The colours of marked group-list cells, the same on screen and on paper: the band behind a group
// row and the text of a green or red cell (black otherwise).
inline QColor GroupBandColour() {
    return {164, 204, 255};
}

inline QColor MarkTextColour(CellMark mark) {
    switch (mark) {
    case CellMark::Green:
        return {0, 128, 0}; // dark enough for the contrast text needs on white
    case CellMark::Red:
        return {192, 0, 0};
    case CellMark::Plain:
    case CellMark::Group:
        break;
    }
    return {0, 0, 0};
}

} // namespace vitrino

#pragma once

#include <Qt>

namespace vitrino {

// How a list cell and its totals cell shorten a text wider than the column: the start always shows.
inline constexpr Qt::TextElideMode kCellTextElide = Qt::ElideRight;

// The alignment of a list column and of its totals cell.
enum class ColumnAlign { Left, Centre, Right };

inline Qt::Alignment ToQtAlignment(ColumnAlign align) {
    switch (align) {
    case ColumnAlign::Centre:
        return Qt::AlignHCenter;
    case ColumnAlign::Right:
        return Qt::AlignRight;
    case ColumnAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace vitrino

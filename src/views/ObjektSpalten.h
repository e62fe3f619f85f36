#pragma once

#include "controls/ColumnAlign.h"
#include "res/StringId.h"

#include <span>
#include <string>

class VitrinoObject;

namespace vitrino {

// The columns an object list can show; a list shows its columns in this order.
enum class ObjektSpalte {
    Seriennr,
    Bezeichnung,
    FigurBezeichnung, // the name with the accessory text
    Figuren,
    Katalogwert,
    MeinWert,
    SerieKategorie,
    Vollstaendig, // "x von y (z %)": the series figures owned of all
};

struct ObjektSpaltenArt {
    StringId title;
    ColumnAlign align;
    int sortType;
};

const ObjektSpaltenArt& ArtOf(ObjektSpalte column);

// The columns of a list kind (ObjektListenArt); none for the icon kinds and unknown kinds.
std::span<const ObjektSpalte> ColumnsOfKind(int kind);
std::span<const ObjektSpalte> SearchColumns();

// The cell of the object's row in the column. Categories and series show their sums from the tally
// table, every object the name of its "Parent" from the name table.
std::string CellText(ObjektSpalte column, const VitrinoObject& object);
// The text under the object's icon: the name, and a figure item's count in brackets.
std::string IconText(const VitrinoObject& object);

} // namespace vitrino

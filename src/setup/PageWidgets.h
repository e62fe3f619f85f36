#pragma once

#include "res/StringId.h"

#include <QLabel>
#include <QString>

class QHBoxLayout;
class QWidget;

namespace vitrino {

QString SetupText(StringId id);

// A wrapped text of the string table, with its control id (0: nobody addresses it).
QLabel* TextLabel(StringId text, int controlId, QWidget* parent);

// The page's row: the program's icon at the top left, the page's controls beside it.
QHBoxLayout* IconRow(QWidget* page);

} // namespace vitrino

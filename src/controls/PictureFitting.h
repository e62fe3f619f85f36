#pragma once

#include <QRect>
#include <QSize>

namespace vitrino {

// Where a picture is drawn in a control: reduced in proportion when it is larger, never enlarged,
// centred. Empty for an empty picture.
QRect FitPicture(QSize client, QSize picture);

} // namespace vitrino

#pragma once

class QWidget;

namespace vitrino {

// Gives the widget and its children the palette of the program's white surfaces (the views and the
// controls that paint their own white ground): black texts on white and light grey buttons, whatever
// the desktop's theme, so that a dark theme never puts its light texts on them. The selection and the
// tool tips keep the desktop's colours.
void UsePaperPalette(QWidget& widget);

} // namespace vitrino

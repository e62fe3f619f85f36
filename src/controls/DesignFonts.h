#pragma once

#include <QFont>

namespace vitrino {

// Fonts of the drawn controls. The design speaks of point sizes of the classic dialog font; here
// 8 points is the desktop's UI font at the application's default size and every other size scales
// by the same ratio, so the controls follow the user's font settings and the screen's scaling.
QFont DesignFont(int tenthsOfPoint, int weight = QFont::Normal);

// How much wider the desktop's 8-point font is than the classic dialog font the design's pixel
// measures were written for (a horizontal base unit of 6 pixels); never below 1. Widths tied to
// text (tab stops, button widths) scale by it.
double DesignScale();

} // namespace vitrino

#include "DesignFonts.h"

#include <QApplication>

namespace vitrino {

QFont DesignFont(int tenthsOfPoint, int weight) {
    QFont font = QApplication::font();
    const double ratio = tenthsOfPoint / 80.0;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * ratio)));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

} // namespace vitrino

/*
 * Scales a picture to a control by its tighter side and centres the result.
 */
#include "PictureFitting.h"

#include <algorithm>

namespace vitrino {

QRect FitPicture(QSize client, QSize picture) {
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    // A 400 × 300 picture in a 200 × 200 control: the ratios are 0.5 and 0.67, so it is drawn 200
    // × 150 at (0, 25).
    const double scale = std::min(static_cast<double>(client.width()) / picture.width(),
                                  static_cast<double>(client.height()) / picture.height());
    const QSize drawn = scale <= 1 ? QSize(static_cast<int>(picture.width() * scale),
                                           static_cast<int>(picture.height() * scale))
                                   : picture;
    const int x = std::max(0, (client.width() - drawn.width()) / 2);
    const int y = std::max(0, (client.height() - drawn.height()) / 2);
    return {QPoint(x, y), drawn};
}

} // namespace vitrino

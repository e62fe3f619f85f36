#include "Thumbnails.h"

#include "controls/PictureDecoding.h"
#include "controls/PictureFitting.h"
#include "model/PictureName.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <QPainter>

namespace vitrino {

Thumbnail MakeThumbnail(const std::string& path, int size, qreal ratio) {
    const int pixels = qRound(size * ratio);
    QImage icon(pixels, pixels, QImage::Format_RGB32);
    if (icon.isNull())
        return {{}, ThumbnailFault::Bitmap};
    icon.fill(Qt::white);
    const QImage picture = DecodePictureToFit(path, {pixels, pixels}).image;
    if (picture.isNull())
        return {{}, ThumbnailFault::Picture};
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(FitPicture(icon.size(), picture.size()), picture);
    painter.end();
    icon.setDevicePixelRatio(ratio);
    return {std::move(icon), ThumbnailFault::None};
}

int ThumbnailList::IndexOf(const std::string& pictureName) {
    if (const auto known = m_indexOf.find(pictureName); known != m_indexOf.end())
        return known->second;
    const int index = Make(pictureName);
    m_indexOf.emplace(pictureName, index);
    return index;
}

int ThumbnailList::Make(const std::string& pictureName) {
    const std::string path = PicturePath(pictureName);
    // A name that would lead out of "bilder/" is not opened: it fails like an unreadable picture.
    const Thumbnail thumbnail = IsPlainFileName(pictureName) ? MakeThumbnail(path, m_size, m_ratio)
                                                             : Thumbnail{{}, ThumbnailFault::Picture};
    switch (thumbnail.fault) {
    case ThumbnailFault::Bitmap:
        ShowMessage(StringId::BitmapNichtErstellt);
        return -1;
    case ThumbnailFault::Picture:
        ShowMessage(StringId::BildNichtGeladen, Cp1252FromUtf8(path));
        return -1;
    case ThumbnailFault::None:
        break;
    }
    m_images.push_back(QPixmap::fromImage(thumbnail.image));
    return static_cast<int>(m_images.size()) - 1;
}

} // namespace vitrino

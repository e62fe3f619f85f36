#include "Thumbnails.h"

#include "controls/PictureFitting.h"
#include "model/PictureName.h"
#include "platform/Messages.h"
#include "qt/QtText.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <QImageReader>
#include <QPainter>

namespace vitrino {
namespace {

bool TurnsSideways(QImageIOHandler::Transformations transformation) {
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

// Decodes the picture reduced to fit size × size; null when the file cannot be read. The reader scales
// before it turns a picture by its orientation tag, so the scaled size is asked for unturned.
QImage ReadFitted(const std::string& path, int size) {
    QImageReader reader(PathToQString(path));
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        const bool sideways = TurnsSideways(reader.transformation());
        const QSize shown = sideways ? stored.transposed() : stored;
        const QSize fitted = FitPicture({size, size}, shown).size();
        if (!fitted.isEmpty() && fitted != shown)
            reader.setScaledSize(sideways ? fitted.transposed() : fitted);
    }
    return reader.read();
}

} // namespace

Thumbnail MakeThumbnail(const std::string& path, int size, qreal ratio) {
    const int pixels = qRound(size * ratio);
    QImage icon(pixels, pixels, QImage::Format_RGB32);
    if (icon.isNull())
        return {{}, ThumbnailFault::Bitmap};
    icon.fill(Qt::white);
    const QImage picture = ReadFitted(path, pixels);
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

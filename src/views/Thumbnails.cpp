#include "Thumbnails.h"

#include "controls/PictureDecoding.h"
#include "controls/PictureFitting.h"
#include "model/PictureName.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>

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

void ThumbnailList::DecodeAhead(const std::vector<std::string>& pictureNames) {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> listed;
    for (const std::string& name : pictureNames)
        if (!m_indexOf.contains(name) && !m_decodedAhead.contains(name) && listed.insert(name).second)
            names.push_back(name);
    std::vector<Thumbnail> thumbnails(names.size());
    std::atomic<std::size_t> next = 0;
    const auto decodeTheRest = [&] {
        for (std::size_t i = next++; i < names.size(); i = next++)
            thumbnails[i] = Decode(names[i]);
    };
    {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> helpers;
        try {
            while (helpers.size() + 1 < std::min(cores, names.size()))
                helpers.emplace_back(decodeTheRest);
        } catch (const std::system_error&) {
            // fewer threads: this one decodes what they would have
        }
        decodeTheRest();
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        m_decodedAhead.emplace(std::move(names[i]), std::move(thumbnails[i]));
}

Thumbnail ThumbnailList::Decode(const std::string& pictureName) const {
    // A name that would lead out of "bilder/" is not opened: it fails like an unreadable picture.
    return IsPlainFileName(pictureName) ? MakeThumbnail(PicturePath(pictureName), m_size, m_ratio)
                                        : Thumbnail{{}, ThumbnailFault::Picture};
}

int ThumbnailList::Make(const std::string& pictureName) {
    const std::string path = PicturePath(pictureName);
    Thumbnail thumbnail;
    if (auto ahead = m_decodedAhead.extract(pictureName))
        thumbnail = std::move(ahead.mapped());
    else
        thumbnail = Decode(pictureName);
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

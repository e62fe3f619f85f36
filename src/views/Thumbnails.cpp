#include "Thumbnails.h"

#include "ThumbnailCache.h"

#include "controls/PictureDecoding.h"
#include "controls/PictureFitting.h"
#include "model/PictureName.h"
#include "platform/FileIdentity.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <QPainter>

#include <algorithm>
#include <atomic>
#include <optional>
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
    struct Pending {
        std::string name;
        std::string path;
        std::optional<FileIdentity> identity;
        Thumbnail thumbnail;
    };
    std::vector<Pending> pending;
    std::unordered_set<std::string_view> listed;
    ThumbnailCache& cache = ProgramThumbnailCache();
    for (const std::string& name : pictureNames) {
        if (m_indexOf.contains(name) || m_decodedAhead.contains(name) || !listed.insert(name).second)
            continue;
        // A name that would lead out of "bilder/" is not opened: it fails like an unreadable picture.
        if (!IsPlainFileName(name)) {
            m_decodedAhead.emplace(name, Thumbnail{{}, ThumbnailFault::Picture});
            continue;
        }
        std::string path = PicturePath(name);
        const std::optional<FileIdentity> identity = SettledFileIdentity(path);
        if (identity)
            if (std::optional<QImage> kept = cache.Find(path, m_size, m_ratio, *identity)) {
                m_decodedAhead.emplace(name, Thumbnail{std::move(*kept), ThumbnailFault::None});
                continue;
            }
        pending.push_back({name, std::move(path), identity, {}});
    }
    std::atomic<std::size_t> next = 0;
    const auto decodeTheRest = [&] {
        for (std::size_t i = next++; i < pending.size(); i = next++)
            pending[i].thumbnail = MakeThumbnail(pending[i].path, m_size, m_ratio);
    };
    {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::jthread> helpers;
        try {
            while (helpers.size() + 1 < std::min(cores, pending.size()))
                helpers.emplace_back(decodeTheRest);
        } catch (const std::system_error&) {
            // fewer threads: this one decodes what they would have
        }
        decodeTheRest();
    }
    for (Pending& decoded : pending) {
        // The identity was taken before the decoding: a change in between makes it miss next time.
        if (decoded.identity && decoded.thumbnail.fault == ThumbnailFault::None)
            cache.Keep(decoded.path, m_size, m_ratio, *decoded.identity, decoded.thumbnail.image);
        m_decodedAhead.emplace(std::move(decoded.name), std::move(decoded.thumbnail));
    }
}

int ThumbnailList::Make(const std::string& pictureName) {
    const std::string path = PicturePath(pictureName);
    if (!m_decodedAhead.contains(pictureName))
        DecodeAhead({pictureName});
    const Thumbnail thumbnail = std::move(m_decodedAhead.extract(pictureName).mapped());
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

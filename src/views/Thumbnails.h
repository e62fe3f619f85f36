#pragma once

#include <QImage>
#include <QPixmap>

#include <string>
#include <unordered_map>
#include <vector>

namespace vitrino {

enum class ThumbnailFault { None, Bitmap, Picture };

struct Thumbnail {
    QImage image;
    ThumbnailFault fault = ThumbnailFault::None;
};

// The picture file as an icon of size × size logical pixels for a screen of the device pixel ratio:
// white, the picture centred on it, reduced in proportion when it is larger, never enlarged. The image
// has size × ratio pixels and carries the ratio, so it is drawn sharp; the file is decoded at the
// reduced size, not in full.
Thumbnail MakeThumbnail(const std::string& path, int size, qreal ratio);

// The image list of one fill of an object list: one thumbnail per picture name of "bilder/", made on
// its first request or taken from an earlier fill while its file is unchanged. A picture that cannot
// be shown gets its message once and no image.
class ThumbnailList {
public:
    ThumbnailList(int size, qreal ratio) : m_size(size), m_ratio(ratio) {}

    // Decodes the pictures among the names that have no thumbnail yet, on every processor core at
    // once, for IndexOf to take; what it would report, it reports when it takes them, in its order.
    void DecodeAhead(const std::vector<std::string>& pictureNames);
    // The index of the picture's thumbnail, or -1.
    int IndexOf(const std::string& pictureName);
    std::vector<QPixmap> TakeImages() { return std::move(m_images); }

private:
    int Make(const std::string& pictureName);

    int m_size;
    qreal m_ratio;
    std::vector<QPixmap> m_images;
    std::unordered_map<std::string, int> m_indexOf;
    std::unordered_map<std::string, Thumbnail> m_decodedAhead;
};

} // namespace vitrino

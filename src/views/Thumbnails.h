#pragma once

#include <QImage>
#include <QPixmap>

#include "platform/FileIdentity.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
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

// Decodes thumbnails on helper threads, one per further processor core, started once two pictures
// wait, while the thread that adds the pictures goes on; Finish decodes the rest alongside them.
class ThumbnailDecoder {
public:
    ThumbnailDecoder(int size, qreal ratio) : m_size(size), m_ratio(ratio) {}
    // Stops after the pictures being decoded; the others are left.
    ~ThumbnailDecoder();
    ThumbnailDecoder(const ThumbnailDecoder&) = delete;
    ThumbnailDecoder& operator=(const ThumbnailDecoder&) = delete;

    void Add(std::string path);
    // Waits until every picture added is decoded; their thumbnails in the order added. The decoder
    // is empty then, ready for more.
    std::vector<Thumbnail> Finish();

private:
    struct Job {
        std::string path;
        Thumbnail thumbnail;
    };

    void DecodeWhileAny(bool waitForMore);

    int m_size;
    qreal m_ratio;
    std::mutex m_mutex;
    std::condition_variable m_added;
    std::deque<Job> m_jobs; // a deque: a job being decoded stays where it is while more are added
    std::size_t m_nextJob = 0;
    bool m_closing = false;
    std::vector<std::jthread> m_helpers;
};

// The image list of one fill of an object list: one thumbnail per picture name of "bilder/", made on
// its first request or taken from an earlier fill while its file is unchanged. A picture that cannot
// be shown gets its message once and no image.
class ThumbnailList {
public:
    ThumbnailList(int size, qreal ratio) : m_size(size), m_ratio(ratio), m_decoder(size, ratio) {}

    bool IsFor(int size, qreal ratio) const { return m_size == size && m_ratio == ratio; }
    // Begins to decode the picture beside the caller, as soon as its name is known; IndexOf takes it.
    void DecodeInBackground(const std::string& pictureName);
    // Decodes the pictures among the names that have no thumbnail yet, on every processor core at
    // once, and waits for those begun before, for IndexOf to take; what it would report, it reports
    // when it takes them, in its order.
    void DecodeAhead(const std::vector<std::string>& pictureNames);
    // The index of the picture's thumbnail, or -1.
    int IndexOf(const std::string& pictureName);
    std::vector<QPixmap> TakeImages() { return std::move(m_images); }

private:
    struct Requested {
        std::string name;
        std::string path;
        std::optional<FileIdentity> identity; // taken before the decoding began
    };

    void Request(const std::string& pictureName);
    void TakeDecoded();
    int Make(const std::string& pictureName);

    int m_size;
    qreal m_ratio;
    std::vector<QPixmap> m_images;
    std::unordered_map<std::string, int> m_indexOf;
    std::unordered_map<std::string, Thumbnail> m_decodedAhead;
    std::unordered_set<std::string> m_requested; // every name decoded, being decoded or kept
    std::vector<Requested> m_decoding;           // in the order given to the decoder
    ThumbnailDecoder m_decoder;
};

} // namespace vitrino

#pragma once

#include "platform/FileIdentity.h"

#include <QImage>

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace vitrino {

// Thumbnails of earlier fills, so that a list shown again decodes only the pictures changed since.
// Each is kept with the identity its file had when it was decoded and counts only while the file still
// has it; when the images pass the byte bound, those used longest ago go. Only pictures that could be
// shown are kept: one that could not gets its message anew with every fill.
class ThumbnailCache {
public:
    explicit ThumbnailCache(std::size_t byteBound) : m_byteBound(byteBound) {}

    // The thumbnail made of the file at path in the state identity, at size × size logical pixels for
    // the ratio; none when there is none of that state.
    std::optional<QImage> Find(const std::string& path, int size, qreal ratio, const FileIdentity& identity);
    void Keep(const std::string& path, int size, qreal ratio, const FileIdentity& identity,
              const QImage& image);

    std::size_t Bytes() const { return m_bytes; }
    void Clear();

private:
    struct Key {
        std::string path;
        int size;
        qreal ratio;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        FileIdentity identity;
        QImage image;
    };
    using Recent = std::list<Entry>; // the one used last in front

    void Drop(Recent::iterator entry);

    std::size_t m_byteBound;
    std::size_t m_bytes = 0;
    Recent m_recent;
    std::unordered_map<Key, Recent::iterator, KeyHash> m_entries;
};

// The program's one cache of thumbnails, bound to 32 MiB; for the GUI thread only.
ThumbnailCache& ProgramThumbnailCache();

} // namespace vitrino

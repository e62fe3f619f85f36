/*
 * Keeps decoded thumbnails in a list ordered by last use, with a hash map from path, size and
 * ratio to the list entries. Find moves a hit to the front and Keep makes room from the back. Map,
 * list and byte count must change together, which is why single entries leave through Drop.
 */
#include "ThumbnailCache.h"

#include <functional>

namespace vitrino {

std::size_t ThumbnailCache::KeyHash::operator()(const Key& key) const {
    const std::size_t path = std::hash<std::string>()(key.path);
    // The multipliers spread size and ratio over the hash, so one picture's sizes do not collide
    // merely by sharing a path.
    return path ^ (std::hash<int>()(key.size) * 31 + std::hash<qreal>()(key.ratio)) * 0x9e3779b97f4a7c15ULL;
}

std::optional<QImage> ThumbnailCache::Find(const std::string& path, int size, qreal ratio,
                                           const FileIdentity& identity) {
    const auto found = m_entries.find(Key{path, size, ratio});
    if (found == m_entries.end())
        return std::nullopt;
    const Recent::iterator entry = found->second;
    // The file has changed since, so its old image can no longer be used and frees its bytes at
    // once.
    if (entry->identity != identity) {
        Drop(entry);
        return std::nullopt;
    }
    // Splicing moves the node without copying it, so the iterator stored in the map stays valid.
    m_recent.splice(m_recent.begin(), m_recent, entry);
    return entry->image;
}

void ThumbnailCache::Keep(const std::string& path, int size, qreal ratio, const FileIdentity& identity,
                          const QImage& image) {
    Key key{path, size, ratio};
    if (const auto known = m_entries.find(key); known != m_entries.end())
        Drop(known->second);
    const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
    // An image larger than the whole bound is not kept. This also guarantees that the loop below
    // ends, at the latest with an empty list. An older entry under the key is gone by then.
    if (bytes > m_byteBound)
        return;
    while (m_bytes + bytes > m_byteBound)
        Drop(std::prev(m_recent.end()));
    m_recent.push_front(Entry{key, identity, image});
    m_entries.emplace(std::move(key), m_recent.begin());
    m_bytes += bytes;
}

void ThumbnailCache::Clear() {
    m_entries.clear();
    m_recent.clear();
    m_bytes = 0;
}

void ThumbnailCache::Drop(Recent::iterator entry) {
    // The list node goes last, because the image size and the key are read from it.
    m_bytes -= static_cast<std::size_t>(entry->image.sizeInBytes());
    m_entries.erase(entry->key);
    m_recent.erase(entry);
}

ThumbnailCache& ProgramThumbnailCache() {
    // Created on the first call; 32 shifted left by 20 bits is 33,554,432 bytes.
    static ThumbnailCache cache(32u << 20);
    return cache;
}

} // namespace vitrino

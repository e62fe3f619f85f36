#pragma once

#include <string>

namespace vitrino::bench {

// The shape of a generated collection: categories, then series spread over the categories, then
// figure items spread over the series (every fifth one an extra), with counts, values and years.
struct CollectionShape {
    int categories = 20;
    int series = 5'000;
    int items = 95'000;
    bool seriesPictures = false; // series n (counted from 1) shows the picture "serie<n>.jpg"
    int countOffset = 0;         // figure item i is counted (i + countOffset) % 4 times: another collector
    int Total() const { return categories + series + items; }
};

// Writes the object file at path directly (slot n holds "Nummer" n + 1 and "Extern" n + 1, catalogue
// ids as the admin tool would give them), replacing what was there.
void WriteSyntheticObjectFile(const std::string& path, const CollectionShape& shape);

// Plain sequential read of a file in 256 KiB blocks: the yardstick the store is measured against.
long long PlainRead(const std::string& path);

} // namespace vitrino::bench

#pragma once

#include <string>

namespace vitrino::bench {

// The shape of a generated package: categories, series spread over the categories, items spread
// over the series (every fifth one a variant), with values and picture names.
struct PaketShape {
    int categories = 20;
    int series = 1'000;
    int items = 18'980;
    int Total() const { return categories + series + items; }
};

// Writes a package file at path with catalogue ids as the admin tool gives them.
bool WriteSyntheticPaket(const std::string& path, const PaketShape& shape);

} // namespace vitrino::bench

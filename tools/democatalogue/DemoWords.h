#pragma once

#include <span>
#include <string_view>

// The invented words the demo catalogue is made of, UTF-8. Every name is German and made up; none
// may hold a comma, "//" or a line break, which the package format cannot carry.
namespace vitrino::demo {

// What the series of a category hold.
enum class SeriesKind {
    Figures, // figures, a leaflet for each, colour variants of some
    Kits,    // kits, an assembly instruction for each
    Puzzles, // puzzles of several pieces each
    Comics,  // booklets
};

struct SeriesWords {
    std::string_view name;
    // The character every figure of a figure series shows (at most 13 letters); empty otherwise.
    std::string_view character;
};

struct CategoryWords {
    std::string_view name;
    std::string_view note;
    SeriesKind kind;
    std::span<const SeriesWords> series;
};

// What a figure does, and what it holds (empty: nothing), at most 18 letters.
struct Activity {
    std::string_view what;
    std::string_view accessory;
};

std::span<const CategoryWords> Categories();
std::span<const Activity> Activities();
std::span<const std::string_view> VariantColours(); // at most 4 letters
std::span<const std::string_view> Kits();
std::span<const std::string_view> PuzzleMotifs(); // at most 24 letters
std::span<const std::string_view> ComicEpisodes();
std::span<const std::string_view> ItemNotes();

} // namespace vitrino::demo

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class VitrinoObject;

namespace vitrino {

// What an object list shows. Do not renumber: the views fill their lists by these numbers.
enum ObjektListenArt : int {
    ArtKeine = -1,             // none: search results, or not filled yet
    ArtSerienDerKategorie = 0, // the series of one category
    ArtKategorien = 1,         // all categories, as a table
    ArtSerienFiguren = 2,      // the series figures of one series, as icons
    ArtExtras = 3,             // the other figure items of one series
    ArtKategorieIcons = 4,     // all categories, as icons
};

bool IsIconKind(int kind);
// Whether a list of the kind, filled for parent (a category or series "Nummer"), shows the object.
bool BelongsToKind(int kind, std::int32_t parent, const VitrinoObject& object);
// The objects whose "Parent" is parent, in file order, from one pass over the object file: what the
// lists of several kinds for the same parent choose from.
std::vector<VitrinoObject> ChildrenOf(std::int32_t parent);

// A search text as the search compares it: in lower case.
std::string SearchKey(std::string_view text);
// A search text as a pass over many objects compares it: its key, and whether the key can occur in
// a money text or a year at all, worked out once.
struct SearchPattern {
    explicit SearchPattern(std::string_view text);
    std::string key;
    bool mayBeMoney;
    bool mayBeYear;
};
// Whether a series or figure item matches the search key: it occurs in the object's "Name" in lower
// case, its "Zubehoer" (figure items), its "Wert" as money (when above 0), its "Jahr" (series) or its
// "Picture". Only the name is lowered. Categories never match.
bool MatchesSearch(const VitrinoObject& object, const SearchPattern& pattern);

// The search field holds at most this many characters; a longer text is not searched.
inline constexpr std::size_t kMaxSearchTextLength = 100;

// The search of the search dialog and of the tool: one pass over the object file that hands every
// matching series and figure item to `hit`, in file order. False (and no pass) for an empty text.
bool SearchObjects(std::string_view text, const std::function<void(const VitrinoObject&)>& hit);

} // namespace vitrino

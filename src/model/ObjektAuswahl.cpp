#include "ObjektAuswahl.h"

#include "model/MoneyText.h"
#include "model/VitrinoObject.h"
#include "text/CaseFold.h"

#include <algorithm>

namespace vitrino {

bool IsIconKind(int kind) {
    return kind == ArtSerienFiguren || kind == ArtKategorieIcons;
}

bool BelongsToKind(int kind, std::int32_t parent, const VitrinoObject& object) {
    switch (kind) {
    case ArtSerienDerKategorie:
        return object.Typ == TypSerie && object.Parent == parent;
    case ArtKategorien:
    case ArtKategorieIcons:
        return object.Typ == TypKategorie;
    case ArtSerienFiguren:
        return object.IsFigureItem() && object.SerienFigur == 1 && object.Parent == parent;
    case ArtExtras:
        return object.IsFigureItem() && object.SerienFigur != 1 && object.Parent == parent;
    default:
        return false;
    }
}

std::vector<VitrinoObject> ChildrenOf(std::int32_t parent) {
    std::vector<VitrinoObject> children;
    VitrinoObject object;
    while (object.LoadNext(false))
        if (object.Parent == parent)
            children.push_back(object);
    return children;
}

std::string SearchKey(std::string_view text) {
    std::string key(text);
    std::transform(key.begin(), key.end(), key.begin(), FoldCase);
    return key;
}

SearchPattern::SearchPattern(std::string_view text)
    : key(SearchKey(text)),
      // A money text holds digits, "." and " " before its "EUR", which a lowered key never matches; a
      // year holds digits and "-". A key of other characters is never looked for in them.
      mayBeMoney(key.find_first_not_of("0123456789. ") == std::string::npos),
      mayBeYear(key.find_first_not_of("0123456789-") == std::string::npos) {}

bool MatchesSearch(const VitrinoObject& object, const SearchPattern& pattern) {
    if (object.Typ <= TypKategorie)
        return false;
    auto holds = [&pattern](std::string_view text) {
        return !text.empty() && text.find(pattern.key) != std::string_view::npos;
    };
    // A money text is looked at without its unit, which spares making a string for every object.
    MoneyBuffer money;
    return holds(SearchKey(object.GetName())) || (object.IsFigureItem() && holds(object.GetZubehoer())) ||
           (pattern.mayBeMoney && object.Wert > 0 && holds(MoneyFigure(object.Wert, money))) ||
           (pattern.mayBeYear && object.Typ == TypSerie && holds(std::to_string(object.Jahr))) ||
           holds(object.GetPicture());
}

bool SearchObjects(std::string_view text, const std::function<void(const VitrinoObject&)>& hit) {
    if (text.empty())
        return false;
    const SearchPattern pattern(text);
    VitrinoObject object;
    while (object.LoadNext(false))
        if (MatchesSearch(object, pattern))
            hit(object);
    return true;
}

} // namespace vitrino

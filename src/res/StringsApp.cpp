#include "StringParts.h"

namespace vitrino::strings {
namespace {

constexpr StringResource kStrings[] = {
    {100, "200"}, // the data version of the catalogue this build ships
};

} // namespace

std::span<const StringResource> AppStrings() { return kStrings; }

} // namespace vitrino::strings

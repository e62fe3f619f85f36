#include "StringParts.h"

#include <array>

namespace vitrino::strings {
namespace {

constexpr std::array<StringResource, 0> kStrings{};

} // namespace

std::span<const StringResource> InterchangeStrings() { return kStrings; }

} // namespace vitrino::strings

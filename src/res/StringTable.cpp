#include "StringTable.h"

#include "StringParts.h"
#include "text/TextCodec.h"

#include <array>
#include <unordered_map>

namespace vitrino {
namespace strings {

std::span<const std::span<const StringResource>> AllParts() {
    static const std::array<std::span<const StringResource>, 3> parts = {AppStrings(), InterchangeStrings(),
                                                                         ViewStrings()};
    return parts;
}

} // namespace strings

namespace {

const std::unordered_map<int, std::string_view>& Table() {
    static const auto table = [] {
        std::unordered_map<int, std::string_view> merged;
        for (const auto part : strings::AllParts())
            for (const StringResource& entry : part)
                merged.try_emplace(entry.id, entry.text);
        return merged;
    }();
    return table;
}

} // namespace

std::string LoadString(int id) {
    const auto found = Table().find(id);
    return found == Table().end() ? std::string() : Cp1252FromUtf8(found->second);
}

bool HasString(int id) { return Table().contains(id); }

} // namespace vitrino

/*
 * Merges the string parts into one hash map on the first lookup and answers all later lookups from
 * it. String ids and command ids share one int key space, so a command numbered like a StringId
 * gets that id's text. The map holds UTF-8 views into the parts, and the conversion to
 * Windows-1252 happens anew at each load.
 */
#include "StringTable.h"

#include "StringParts.h"
#include "text/TextCodec.h"

#include <array>
#include <unordered_map>

namespace vitrino {
namespace strings {

std::span<const std::span<const StringResource>> AllParts() {
    // Static because the returned span points into this array; a plain local would be gone on
    // return. The order of the parts decides which text wins if an id is repeated.
    static const std::array<std::span<const StringResource>, 5> parts = {
        AppStrings(), InterchangeStrings(), StoreStrings(), ViewStrings(), SetupStrings()};
    return parts;
}

} // namespace strings

namespace {

// Built once, on the first call, and constant from then on; initialisation of a function-local
// static is thread-safe in C++.
const std::unordered_map<int, std::string_view>& Table() {
    static const auto table = [] {
        std::unordered_map<int, std::string_view> merged;
        // try_emplace leaves an id that is already present alone, so the first entry for a
        // repeated id stays and a later one is dropped silently.
        for (const auto part : strings::AllParts())
            for (const StringResource& entry : part)
                merged.try_emplace(static_cast<int>(entry.id), entry.text);
        return merged;
    }();
    return table;
}

// An unknown id gives an empty string rather than an error, so a caller that must tell it from an
// entry with an empty text asks HasString or HasCommandString.
std::string TextOf(int id) {
    const auto found = Table().find(id);
    return found == Table().end() ? std::string() : Cp1252FromUtf8(found->second);
}

} // namespace

std::string LoadString(StringId id) {
    return TextOf(static_cast<int>(id));
}

bool HasString(StringId id) {
    return Table().contains(static_cast<int>(id));
}

std::string LoadCommandString(int commandId) {
    return TextOf(commandId);
}

bool HasCommandString(int commandId) {
    return Table().contains(commandId);
}

} // namespace vitrino

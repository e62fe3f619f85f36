#pragma once

#include "StringTable.h"

#include <span>

// The string table is kept in parts, one per area of the program, each in its own file; the ids are
// unique across all parts (a test checks it).
namespace vitrino::strings {

std::span<const StringResource> AppStrings(); // StringsApp.cpp: start-up, settings, about
std::span<const StringResource>
InterchangeStrings(); // StringsInterchange.cpp: package, merge, admin, backup, take-over, update
std::span<const StringResource> StoreStrings(); // StringsStore.cpp: disk errors, record-size warning
std::span<const StringResource> ViewStrings();  // StringsViews.cpp: menus, commands, views, dialogs, controls
std::span<const StringResource> SetupStrings(); // StringsSetup.cpp: vitrinosetup

// Every part, for the lookup and for the uniqueness test.
std::span<const std::span<const StringResource>> AllParts();

// The table entry of a command string.
constexpr StringResource CommandString(int commandId, std::string_view text) {
    return {static_cast<StringId>(commandId), text};
}

} // namespace vitrino::strings

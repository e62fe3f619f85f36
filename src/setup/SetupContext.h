#pragma once

#include "SetupSystem.h"

#include <filesystem>

namespace vitrino {

// What every page of the wizard works with: the folder the files come from and the desktop.
struct SetupContext {
    std::filesystem::path source;
    SetupSystem system;
};

} // namespace vitrino

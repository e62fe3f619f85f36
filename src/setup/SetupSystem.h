#pragma once

#include "DesktopShortcuts.h"

#include <QString>

#include <functional>

namespace vitrino {

// What the setup asks of the desktop, in one place tests replace.
struct SetupSystem {
    // Starts the program without arguments in the working directory, never through a shell.
    std::function<bool(const QString& program, const QString& workingDirectory)> startProgram;
    // Prepares the component services the shortcuts need; false when they cannot be used.
    std::function<bool()> initializeComponents;
    // The applications folder and the desktop folder of this user.
    std::function<ShellFolders()> shellFolders;
};

// The real desktop: QProcess, the platform's component services, the XDG folders (the desktop is
// $XDG_DESKTOP_DIR when set, else the one the user's folder settings name).
SetupSystem StandardSetupSystem();

} // namespace vitrino

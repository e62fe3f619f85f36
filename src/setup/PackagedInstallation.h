#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vitrino {

// What a system package installs for its launcher: the programs in one folder; the package, the
// pictures, the manual and the stamp of the package's version in another.
struct PackageFolders {
    std::filesystem::path programs;
    std::filesystem::path shared;
};

// Do not change: the package installs the stamp under this name, and an installation laid out from
// it keeps a copy, by which the launcher sees an upgrade.
inline constexpr const char* kPackageVersionFile = "paketversion";

// The folders of the package the launcher at <prefix>/bin/vitrino-manager belongs to, below <prefix>
// as the package's install rules place them, so that an unpacked package works wherever it lies.
PackageFolders PackageFoldersOf(const std::filesystem::path& launcher);

// Makes the collector's installation ready to start: the registered one, else the per-user one
// (${XDG_DATA_HOME:-~/.local/share}/Vitrino-Manager II). When the installation holds no program or
// another package version than the package's (the first start, an upgrade, an installation the
// setup made), the program files are copied as the setup copies them (the data file and every
// picture there are kept), the installation is recorded as the setup records it ("Update" = 1 so
// that the program merges the package's catalogue, "Version", and "Path" when none is registered)
// and last the stamp is copied, so that a start that failed half-way is repeated in full. Returns
// the installation's folder (ending in "/"), or nothing after a message that says why.
std::optional<std::string> PrepareInstallation(const PackageFolders& package);

// Replaces this process by the installation's vitrino3, run in the installation's folder with
// arguments after its own name (a null-terminated list, as main receives it). Returns only when
// that failed, after a message.
void StartInstalledProgram(const std::string& installation, char* const* arguments);

} // namespace vitrino

#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// The per-user values the program shares with its setup: section "Programm" holds "Update", "Path"
// and "Version". The functions keep the names and semantics of the framework's profile functions: a
// missing value reads as the default, a write reports 1 or 0.
class Registry {
public:
    virtual ~Registry() = default;
    virtual int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const = 0;
    virtual std::string GetProfileString(std::string_view section, std::string_view entry,
                                         std::string_view defaultValue) const = 0;
    virtual int WriteProfileInt(std::string_view section, std::string_view entry, int value) = 0;
    virtual int WriteProfileString(std::string_view section, std::string_view entry,
                                   std::string_view value) = 0;
};

// Do not change: the setup, the program and the tool meet under these names.
inline constexpr std::string_view kRegistryProgramm = "Programm";
inline constexpr std::string_view kRegistryPath = "Path";     // installation directory, trailing '/'
inline constexpr std::string_view kRegistryUpdate = "Update"; // 1: merge the package at the next start
// The data version the setup last installed (200 for 2.00); missing before the setup recorded it.
inline constexpr std::string_view kRegistryVersion = "Version";

// The registry of this platform.
Registry& GetRegistry();

} // namespace vitrino

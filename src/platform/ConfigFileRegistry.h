#pragma once

#include "Registry.h"

namespace vitrino {

// The registry on Linux: an INI file at $XDG_CONFIG_HOME/Vitrino/Vitrino-Manager II.conf (default
// ~/.config), shared by every program of the product. The place is looked up on every call, so a
// changed environment takes effect at once.
class ConfigFileRegistry final : public Registry {
public:
    // Do not change: the setup and the tool find the values there.
    static std::string GetFilePath();

    int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const override;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue) const override;
    int WriteProfileInt(std::string_view section, std::string_view entry, int value) override;
    int WriteProfileString(std::string_view section, std::string_view entry, std::string_view value) override;
};

} // namespace vitrino

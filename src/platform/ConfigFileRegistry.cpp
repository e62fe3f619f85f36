/*
 * Maps the registry interface onto an INI file. Each call works out the path from the environment
 * and reads or writes through a fresh IniFile, so no value is cached between calls. Integers are
 * stored as decimal text through the string writer.
 */
#include "ConfigFileRegistry.h"

#include "IniFile.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vitrino {
namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string ConfigFileRegistry::GetFilePath() {
    std::string directory = EnvironmentValue("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME does not count, as the XDG rules say.
    if (directory.empty() || directory.front() != '/')
        directory = EnvironmentValue("HOME") + "/.config";
    return directory + "/Vitrino/Vitrino-Manager II.conf";
}

int ConfigFileRegistry::GetProfileInt(std::string_view section, std::string_view entry,
                                      int defaultValue) const {
    return IniFile(GetFilePath()).ReadInt(section, entry, defaultValue);
}

std::string ConfigFileRegistry::GetProfileString(std::string_view section, std::string_view entry,
                                                 std::string_view defaultValue) const {
    // A key present with an empty value gives the empty string here, whereas ReadInt takes the
    // default for it.
    return IniFile(GetFilePath()).Read(section, entry).value_or(std::string(defaultValue));
}

int ConfigFileRegistry::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    return WriteProfileString(section, entry, std::to_string(value));
}

int ConfigFileRegistry::WriteProfileString(std::string_view section, std::string_view entry,
                                           std::string_view value) {
    const std::string path = GetFilePath();
    std::error_code ignored;
    // The folder may be missing before the first write. An error is ignored here because the write
    // below decides the result.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return IniFile(path).Write(section, entry, value).Ok() ? 1 : 0;
}

Registry& GetRegistry() {
    static ConfigFileRegistry registry;
    return registry;
}

} // namespace vitrino

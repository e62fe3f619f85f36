#include "BaseDirectory.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace vitrino {
namespace {

std::optional<std::string>& Cached() {
    static std::optional<std::string> directory;
    return directory;
}

std::string ComputeBaseDirectory() {
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    if (error)
        directory = ".";
    if (directory.empty() || (directory.back() != '/' && directory.back() != '\\'))
        directory += '/';
    return directory;
}

} // namespace

const std::string& GetBaseDirectory() {
    auto& cached = Cached();
    if (!cached)
        cached = ComputeBaseDirectory();
    return *cached;
}

void ResetBaseDirectory() { Cached().reset(); }

} // namespace vitrino

/*
 * Keeps the working directory in a function-local optional that is filled on first request and
 * emptied by a reset.
 */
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
    const std::filesystem::path current = std::filesystem::current_path(error);
    // When the working directory cannot be determined, "./" keeps paths relative to it.
    std::string directory = error || current.empty() ? std::string("./") : current.string();
    if (directory.back() != '/' && directory.back() != '\\')
        directory.push_back('/');
    return directory;
}

} // namespace

const std::string& GetBaseDirectory() {
    auto& cached = Cached();
    if (!cached)
        cached = ComputeBaseDirectory();
    return *cached;
}

// This destroys the string that earlier results of GetBaseDirectory refer to, so no such reference
// may be used afterwards.
void ResetBaseDirectory() { Cached().reset(); }

} // namespace vitrino

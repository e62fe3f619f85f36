#include "FuzzWorkspace.h"

#include "platform/BaseDirectory.h"
#include "platform/Messages.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vitrino::fuzz {
namespace {

// Messages would flood the terminal at thousands of inputs a second.
class SilentMessages final : public MessageSink {
public:
    int Show(const std::string&, const MessageStyle& style) override { return style.defaultAnswer; }
};

std::string MakeWorkspace() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vitrino-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    const std::filesystem::path directory = pattern;
    std::filesystem::create_directories(directory / "daten");
    std::filesystem::create_directories(directory / "paket");
    // The base directory is taken from the working directory once; libFuzzer's own relative paths
    // (corpus, artifacts) need the caller's working directory back afterwards.
    const std::filesystem::path caller = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    ResetBaseDirectory();
    GetBaseDirectory();
    std::filesystem::current_path(caller);
    static SilentMessages silent;
    SetMessageSink(&silent);
    static const std::string removed = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(removed, ignored);
    });
    return pattern + "/";
}

} // namespace

const std::string& Workspace() {
    static const std::string directory = MakeWorkspace();
    return directory;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Require(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace vitrino::fuzz

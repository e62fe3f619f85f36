/*
 * Gives a benchmark a base directory of its own and, on demand, a large object file in it.
 * LargeObjectFile builds on MakeTemporaryBaseDirectory, which moves the working directory to the
 * new folder and resets the base directory and g_objektDatei. That state is shared by the whole
 * process, so a later call leads away from a file made earlier, though its path stays valid.
 */
#include "LargeObjectFile.h"

#include "SyntheticCollection.h"
#include "model/CObjektDatei.h"
#include "platform/BaseDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vitrino::bench {
namespace {

// The benchmark's files are large (80 MB with pictures); they go when the program ends.
class TemporaryDirectories {
public:
    ~TemporaryDirectories() {
        // With an error_code remove_all reports failures instead of throwing; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        for (const std::filesystem::path& directory : m_directories)
            std::filesystem::remove_all(directory, ignored);
    }

    std::filesystem::path Make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrino-bench-XXXXXX").string();
        // mkdtemp replaces the six X in place, so pattern holds the real path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp", pattern,
                                                    std::error_code(errno, std::generic_category()));
        return m_directories.emplace_back(pattern);
    }

private:
    std::vector<std::filesystem::path> m_directories;
};

} // namespace

std::filesystem::path MakeTemporaryBaseDirectory() {
    static TemporaryDirectories temporaries;
    const std::filesystem::path directory = temporaries.Make();
    std::filesystem::create_directories(directory / "daten");
    std::filesystem::current_path(directory);
    ResetBaseDirectory();
    g_objektDatei.Reset();
    return directory;
}

const std::string& LargeObjectFile() {
    static const std::string path = [] {
        MakeTemporaryBaseDirectory();
        WriteSyntheticObjectFile(g_objektDatei.GetFilePath(), CollectionShape{});
        return g_objektDatei.GetFilePath();
    }();
    return path;
}

} // namespace vitrino::bench

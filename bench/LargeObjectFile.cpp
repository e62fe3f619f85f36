#include "LargeObjectFile.h"

#include "SyntheticCollection.h"
#include "model/CObjektDatei.h"
#include "platform/BaseDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace vitrino::bench {

std::filesystem::path MakeTemporaryBaseDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vitrino-bench-XXXXXX").string();
    const std::filesystem::path directory = ::mkdtemp(pattern.data());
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

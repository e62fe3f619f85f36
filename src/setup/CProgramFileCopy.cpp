#include "CProgramFileCopy.h"

#include "platform/SystemCalls.h"

#include <algorithm>
#include <fcntl.h>

namespace vitrino {
namespace {

namespace fs = std::filesystem;

// The files of a source folder, in name order; a missing folder has none.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error))
        if (item->is_regular_file(error))
            files.push_back(item->path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

// Through the system calls' table, so that a refused change can be tested as any failed call.
bool SetMode(const fs::path& file, mode_t mode) {
    const int fd = Sys().open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool set = Sys().fchmod(fd, mode) == 0;
    Sys().close(fd);
    return set;
}

// Copies beside the target and renames over it, so a failed copy never leaves half a file and the
// program can be replaced while an old copy of it still runs. Files from a read-only medium stay
// writable for the owner; a file with a mode of its own gets exactly that.
bool CopyOne(const fs::path& from, const fs::path& to, bool overwrite, std::optional<mode_t> mode) {
    std::error_code error;
    if (!overwrite && fs::exists(to, error))
        return true;
    const fs::path partial = to.parent_path() / ("." + to.filename().string() + ".neu");
    if (!fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error)) {
        fs::remove(partial, error);
        return false;
    }
    if (!mode) {
        fs::permissions(partial, fs::perms::owner_write, fs::perm_options::add, error);
    } else if (!SetMode(partial, *mode)) {
        fs::remove(partial, error);
        return false;
    }
    fs::rename(partial, to, error);
    if (error) {
        fs::remove(partial, error);
        return false;
    }
    return true;
}

} // namespace

CProgramFileCopy::CProgramFileCopy(fs::path source, fs::path target)
    : m_source(std::move(source)), m_target(std::move(target)) {}

std::vector<CProgramFileCopy::Step> CProgramFileCopy::Steps() const {
    // The program's run bit is never left to the source: the desktop entry could not start a copy
    // without it.
    std::vector<Step> steps = {
        {m_source / "vitrino3", m_target / "vitrino3", true, true, 0755},
        {m_source / "paket/vitrinodef.pak", m_target / "paket/vitrinodef.pak", true, true},
        {m_source / "daten/vitrino.dat", m_target / "daten/vitrino.dat", false, false},
    };
    for (const fs::path& picture : FilesIn(m_source / "bilder"))
        steps.push_back({m_source / "bilder" / picture, m_target / "bilder" / picture, false, true});
    for (const fs::path& page : FilesIn(m_source / "handbuch"))
        steps.push_back({m_source / "handbuch" / page, m_target / "handbuch" / page, true, true});
    return steps;
}

int CProgramFileCopy::StepCount() const {
    return static_cast<int>(Steps().size());
}

bool CProgramFileCopy::Run(const std::function<void(int)>& position) const {
    int step = 0;
    for (const Step& copy : Steps()) {
        position(++step);
        std::error_code error;
        if (!copy.checked && !fs::exists(copy.from, error))
            continue;
        if (!CopyOne(copy.from, copy.to, copy.overwrite, copy.mode) && copy.checked)
            return false;
    }
    return true;
}

} // namespace vitrino

#include "CProgramFileCopy.h"

#include "platform/AtomicFile.h"
#include "platform/FileCopy.h"
#include "platform/SystemCalls.h"

#include <algorithm>
#include <sys/stat.h>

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

// The source's permissions, writable for the owner: files from a read-only medium stay writable.
mode_t WritableCopyOf(const fs::path& source) {
    std::error_code error;
    const fs::perms perms = fs::status(source, error).permissions();
    return static_cast<mode_t>(error ? fs::perms::none : perms & fs::perms::mask) | S_IWUSR;
}

// Writes beside the target and renames over it, so a failed copy never leaves half a file and the
// program can be replaced while an old copy of it still runs. Every step goes through the system
// calls' table, so that a full disk or a read-only folder can be tested as any failed call. The
// flush is left to the end of the whole copy. A link in the target's place is replaced, never
// followed: it could lead into the system's own files.
OsResult CopyOne(const fs::path& from, const fs::path& to, bool overwrite, std::optional<mode_t> mode) {
    std::error_code error;
    if (!overwrite && fs::exists(to, error))
        return {};
    std::string contents;
    if (const OsResult read = ReadFileContents(from.string(), contents); !read.Ok())
        return read;
    if (fs::is_symlink(fs::symlink_status(to, error)) && Sys().unlink(to.c_str()) != 0)
        return OsResult::LastError();
    return ReplaceFileContents(to.string(), contents, mode.value_or(WritableCopyOf(from)),
                               Durability::Deferred);
}

} // namespace

CProgramFileCopy::CProgramFileCopy(fs::path source, fs::path target)
    : CProgramFileCopy(source, source, std::move(target)) {}

CProgramFileCopy::CProgramFileCopy(fs::path programSource, fs::path source, fs::path target)
    : m_programSource(std::move(programSource)), m_source(std::move(source)), m_target(std::move(target)) {}

std::vector<CProgramFileCopy::Step> CProgramFileCopy::Steps() const {
    // The program's run bit is never left to the source: the desktop entry could not start a copy
    // without it.
    std::vector<Step> steps = {
        {m_programSource / "vitrino3", m_target / "vitrino3", true, true, 0755},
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

OsResult CProgramFileCopy::Run(const std::function<void(int)>& position) const {
    int step = 0;
    for (const Step& copy : Steps()) {
        position(++step);
        std::error_code error;
        if (!copy.checked && !fs::exists(copy.from, error))
            continue;
        if (const OsResult copied = CopyOne(copy.from, copy.to, copy.overwrite, copy.mode);
            !copied.Ok() && copy.checked)
            return copied;
    }
    return SyncFileSystem(m_target.string());
}

} // namespace vitrino

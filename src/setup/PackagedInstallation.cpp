/*
 * Brings the user's installation into step with the system package and then turns the launcher's
 * process into the installed program. PrepareInstallation compares version stamps, and only where
 * needed makes the folders, copies, records and stamps. The folder it returns ends in "/", which
 * StartInstalledProgram relies on when it appends the program's name.
 */
#include "PackagedInstallation.h"

#include "CProgramFileCopy.h"
#include "InstallDirectory.h"
#include "platform/AtomicFile.h"
#include "platform/FileCopy.h"
#include "platform/Registry.h"
#include "res/MessageStyles.h"
#include "startup/InstallationRecord.h"
#include "text/TextCodec.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace vitrino {
namespace {

namespace fs = std::filesystem;

// A stamp holds one version, far less than this; a larger file is no stamp of ours.
constexpr std::int64_t kMaxStampBytes = 256;

// Message texts are Windows-1252, so system texts and paths are converted before they are put in;
// LauncherMessages converts the whole back for stderr.
std::string Cause(int error) {
    return Cp1252FromUtf8(std::strerror(error));
}

std::string Shown(const fs::path& path) {
    return Cp1252FromUtf8(path.string());
}

// The stamp at folder; empty when there is none.
std::string StampIn(const fs::path& folder) {
    std::string stamp;
    if (!ReadFileContents((folder / kPackageVersionFile).string(), stamp, kMaxStampBytes).Ok())
        stamp.clear();
    return stamp;
}

} // namespace

PackageFolders PackageFoldersOf(const fs::path& launcher) {
    // Two steps up from the file: /usr/bin/vitrino-manager gives the prefix /usr.
    const fs::path prefix = launcher.parent_path().parent_path();
    return {prefix / VITRINO_PACKAGE_PROGRAM_DIR, prefix / VITRINO_PACKAGE_DATA_DIR};
}

std::optional<std::string> PrepareInstallation(const PackageFolders& package) {
    const std::string packaged = StampIn(package.shared);
    // An empty packaged stamp has to be refused here: it would equal the empty result for an
    // installation without a stamp and make that look current.
    if (packaged.empty() || !IsRegularFile((package.programs / "vitrino3").string())) {
        ShowMessage(StringId::PaketDateienFehlen, Shown(package.shared));
        return std::nullopt;
    }
    const std::string registered = GetRegistry().GetProfileString(kRegistryProgramm, kRegistryPath, "");
    std::string directory = registered.empty() ? DefaultInstallDirectory() : registered;
    // The stamp alone is not enough: if vitrino3 was deleted from the folder, the files are copied
    // again.
    const bool current =
        StampIn(directory) == packaged && IsRegularFile((fs::path(directory) / "vitrino3").string());
    // A current installation that is not registered goes on: its copy and stamp are skipped, and
    // RecordInstallation enters it.
    if (current && !registered.empty())
        return directory.ends_with('/') ? directory : directory + '/';

    // Also rewrites directory as an absolute path ending in "/", which the appending of the
    // stamp's name below needs.
    if (!CreateInstallDirectories(directory)) {
        // Saved at once, since building the message texts may change errno.
        const int error = errno;
        ShowMessage(StringId::SammlungsordnerNichtAngelegt, Shown(directory), Cause(error));
        return std::nullopt;
    }
    if (!current) {
        // Run calls its callback before each step, so it gets one that does nothing; an empty
        // std::function would throw.
        if (const OsResult copied =
                CProgramFileCopy(package.programs, package.shared, directory).Run([](int) {});
            !copied.Ok()) {
            ShowMessage(StringId::ProgrammdateienNichtKopiert, Shown(directory), Cause(copied.Error()));
            return std::nullopt;
        }
    }
    if (!(registered.empty() ? RecordInstallation(directory) : RecordUpdate()))
        return std::nullopt;
    if (!current) {
        // Run has already flushed the copied files, so the new stamp is not written ahead of them.
        if (const OsResult stamped = ReplaceFileContents(directory + kPackageVersionFile, packaged);
            !stamped.Ok()) {
            ShowMessage(StringId::ProgrammdateienNichtKopiert, Shown(directory), Cause(stamped.Error()));
            return std::nullopt;
        }
    }
    return directory;
}

void StartInstalledProgram(const std::string& installation, char* const* arguments) {
    // argv points into this string's buffer, so it must stay unchanged until execv.
    std::string program = installation + "vitrino3";
    std::vector<char*> argv{program.data()};
    for (char* const* argument = arguments; *argument; ++argument)
        argv.push_back(*argument);
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    // The program takes the folder it is started in for its own: every path it uses hangs off it.
    if (::chdir(installation.c_str()) == 0)
        ::execv(program.c_str(), argv.data());
    // Reached only when chdir or execv failed, as a successful execv does not return; errno is
    // from whichever call failed.
    const int error = errno;
    ShowMessage(StringId::ProgrammNichtStartbar, Shown(program), Cause(error));
}

} // namespace vitrino

// vitrino-manager, the start of the program installed from the Debian package: it lays out or
// refreshes the collector's own installation from the package and then becomes that installation's
// vitrino3, with the arguments it was given.
#include "LauncherMessages.h"
#include "PackagedInstallation.h"

#include <clocale>
#include <filesystem>

int main(int argc, char** argv) {
    // The system's reasons for a failure in the user's language.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    vitrino::LauncherMessages messages(argc, argv);
    const vitrino::ScopedMessageSink shown(messages);
    std::error_code error;
    const std::filesystem::path launcher = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::optional<std::string> installation =
        vitrino::PrepareInstallation(vitrino::PackageFoldersOf(launcher));
    if (!installation)
        return 1;
    vitrino::StartInstalledProgram(*installation, argv + 1);
    return 1;
}

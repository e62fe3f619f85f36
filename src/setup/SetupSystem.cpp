/*
 * Fills the setup's set of desktop calls with the real ones; the folders are looked up when the
 * setup asks for them, not when the set is made.
 */
#include "SetupSystem.h"

#include "platform/ComponentSystem.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace vitrino {
namespace {

std::filesystem::path PathOf(const QString& folder) {
    return folder.isEmpty() ? std::filesystem::path()
                            : std::filesystem::path(QFile::encodeName(folder).toStdString());
}

ShellFolders StandardShellFolders() {
    // Only an absolute value counts: "/data/desk" is taken, while "desk" or an unset variable
    // falls back to Qt's desktop folder.
    const QString desktop = qEnvironmentVariable("XDG_DESKTOP_DIR");
    return {PathOf(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)),
            PathOf(desktop.startsWith(QLatin1Char('/'))
                       ? desktop
                       : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation))};
}

} // namespace

SetupSystem StandardSetupSystem() {
    return {[](const QString& program, const QString& workingDirectory) {
                // True means that the program started; it runs on after the setup ends.
                return QProcess::startDetached(program, {}, workingDirectory);
            },
            InitializeComponentSystem, StandardShellFolders};
}

} // namespace vitrino

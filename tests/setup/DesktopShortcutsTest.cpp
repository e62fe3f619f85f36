/*
 * Tests the menu and desktop entries that CreateShortcuts writes for an installation folder. It
 * takes the folder with a closing slash and a pair of target folders, applications first and
 * desktop second, and returns whether it succeeded. The menu entry is required, the one on the
 * desktop is optional. The tests compare the written text, have desktop-file-validate judge it,
 * and make single system calls fail to see that an old entry survives.
 */
#include "DesktopShortcuts.h"
#include "SetupFixture.h"
#include "platform/SystemCalls.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cerrno>

namespace vitrino::test {
namespace {

// What desktop-file-validate says about the file: empty when it passes.
std::string ValidationErrors(const fs::path& entry) {
    QProcess validate;
    // Errors and normal output are read as one text, so the result holds whatever the validator
    // printed.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {QString::fromStdString(entry.string())});
    // False both when the program could not be started and when it runs longer than 30 seconds.
    if (!validate.waitForFinished(30000))
        return "desktop-file-validate did not run";
    const std::string output = validate.readAll().toStdString();
    // Output is returned even with exit code 0, so a mere warning fails the test as well.
    return validate.exitCode() == 0 ? output : "exit " + std::to_string(validate.exitCode()) + ": " + output;
}

class DesktopShortcutsTest : public SetupFixture {
protected:
    // Makes the folder and returns it with the closing slash. A second call with the same name is
    // harmless, as an existing folder is accepted.
    std::string Installed(const std::string& name) {
        const fs::path folder = m_home.Path() / name;
        fs::create_directories(folder);
        return folder.string() + "/";
    }
};

// Folders with blanks, quotes, dollars, percent signs and backslashes still give a valid entry whose
// Exec line names the program exactly.
TEST_F(DesktopShortcutsTest, EntriesAreValidForAwkwardFolderNames) {
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        GTEST_SKIP() << "desktop-file-validate is missing (Debian package desktop-file-utils)";
    // "@" stands for the temporary home. Exec is escaped twice, once for the quoted argument and
    // once for the string value, Path only once: the single backslash in a\b becomes four in the
    // Exec line and two in the Path line. A percent sign is doubled in Exec only.
    const struct {
        const char* folder;
        const char* exec;
        const char* path;
    } cases[] = {
        {"Vitrino-Manager II", "Exec=\"@Vitrino-Manager II/vitrino3\"", "Path=@Vitrino-Manager II/"},
        {"Sammlung \"Jürgen\"", "Exec=\"@Sammlung \\\\\"Jürgen\\\\\"/vitrino3\"",
         "Path=@Sammlung \"Jürgen\"/"},
        {"100% $HOME `x`", "Exec=\"@100%% \\\\$HOME \\\\`x\\\\`/vitrino3\"", "Path=@100% $HOME `x`/"},
        {"a\\b", "Exec=\"@a\\\\\\\\b/vitrino3\"", "Path=@a\\\\b/"},
    };
    for (const auto& [folder, exec, path] : cases) {
        SCOPED_TRACE(folder);
        const std::string installed = Installed(folder);
        const std::string prefix = m_home.Path().string() + "/";
        // Replaces just the first "@", the placeholder; the line comes in by value, so the table
        // stays as it is.
        auto expand = [&](std::string line) { return line.replace(line.find('@'), 1, prefix); };
        ASSERT_TRUE(CreateShortcuts(installed, {m_applications, m_desktop}));
        const std::string text = ReadAllText(m_applications / kDesktopEntryName);
        EXPECT_NE(text.find(expand(exec) + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find(expand(path) + "\n"), std::string::npos) << text;
        // substr(5) cuts off "Path=", so the icon's path must have the same escaping as the Path
        // line.
        EXPECT_NE(text.find("Icon=" + expand(path).substr(5) + "vitrino3.png\n"), std::string::npos) << text;
        EXPECT_TRUE(fs::exists(installed + "vitrino3.png"));
        EXPECT_EQ(ValidationErrors(m_applications / kDesktopEntryName), "");
        EXPECT_EQ(ReadAllText(m_desktop / kDesktopEntryName), text);
        EXPECT_TRUE((fs::status(m_desktop / kDesktopEntryName).permissions() & fs::perms::owner_exec) !=
                    fs::perms::none)
            << "desktops start only executable entries";
    }
}

TEST_F(DesktopShortcutsTest, WithoutADesktopFolderOnlyTheMenuEntryIsMade) {
    // Works because the folder is still empty; fs::remove does not delete a filled one.
    fs::remove(m_desktop);
    EXPECT_TRUE(CreateShortcuts(Installed("Vitrino"), {m_applications, m_desktop}));
    EXPECT_TRUE(fs::exists(m_applications / kDesktopEntryName));
    EXPECT_FALSE(fs::exists(m_desktop));
    // An empty path is the other way to say that there is no desktop folder.
    EXPECT_TRUE(CreateShortcuts(Installed("Vitrino"), {m_applications, {}}));
}

TEST_F(DesktopShortcutsTest, WithoutAnApplicationsFolderNoEntryIsMade) {
    EXPECT_FALSE(CreateShortcuts(Installed("Vitrino"), {{}, m_desktop}));
    // A place where the folder cannot be made: below a file.
    WriteText(m_home.Path() / "datei", "");
    EXPECT_FALSE(CreateShortcuts(Installed("Vitrino"), {m_home.Path() / "datei/applications", m_desktop}));
    // Without the menu entry the desktop gets none either, although its folder was usable both
    // times.
    EXPECT_TRUE(fs::is_empty(m_desktop));
}

TEST_F(DesktopShortcutsTest, AnExistingEntryIsReplaced) {
    WriteText(m_applications / kDesktopEntryName, "[Desktop Entry]\nName=alt\n");
    WriteText(m_desktop / kDesktopEntryName, "[Desktop Entry]\nName=alt\n");
    ASSERT_TRUE(CreateShortcuts(Installed("Neu"), {m_applications, m_desktop}));
    for (const fs::path& folder : {m_applications, m_desktop}) {
        EXPECT_EQ(ReadAllText(folder / kDesktopEntryName), DesktopEntryText(Installed("Neu")));
        // Exactly one file in each folder: the entry itself, with no temporary file beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

// The entry is written as a whole and flushed before it takes the old one's place: a full disk or a
// failing disk leaves the old entry, reports the failure and leaves no partial file behind.
TEST_F(DesktopShortcutsTest, AFailedWriteKeepsTheOldEntry) {
    // One failure for each step of the replacement, in the order it takes them: make a temporary
    // file, write, flush, rename.
    const struct {
        SystemCall kind;
        int error;
    } faults[] = {
        {SystemCall::TempFile, EMFILE},
        {SystemCall::Write, ENOSPC},
        {SystemCall::Sync, EIO},
        {SystemCall::Rename, EIO},
    };
    const std::string old = "[Desktop Entry]\nName=alt\n";
    for (const auto& [kind, error] : faults) {
        SCOPED_TRACE(std::string(SystemCallName(kind)));
        WriteText(m_applications / kDesktopEntryName, old);
        // Made before the fault starts, so that the fault cannot hit the preparation.
        const std::string installed = Installed("Neu");
        {
            const ScopedSystemCallFault fault(kind, 1, error);
            EXPECT_FALSE(CreateShortcuts(installed, {m_applications, m_desktop}));
            // Without this the case could pass because the call failed for some other reason.
            EXPECT_TRUE(fault.Fired());
        }
        EXPECT_EQ(ReadAllText(m_applications / kDesktopEntryName), old);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_applications), fs::directory_iterator()), 1);
    }
}

// Whatever mode the old entry had, the new one is executable for everyone and writable by the owner.
TEST_F(DesktopShortcutsTest, AReplacedEntryGetsTheEntryMode) {
    WriteText(m_applications / kDesktopEntryName, "[Desktop Entry]\nName=alt\n");
    // The old entry is 0600 while 0755 is expected below, so a mode taken over from it would show.
    fs::permissions(m_applications / kDesktopEntryName, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(CreateShortcuts(Installed("Neu"), {m_applications, m_desktop}));
    for (const fs::path& folder : {m_applications, m_desktop})
        EXPECT_EQ(fs::status(folder / kDesktopEntryName).permissions(),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec);
}

} // namespace
} // namespace vitrino::test

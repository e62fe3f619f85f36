#pragma once

#include "CSetupWizard.h"
#include "SetupContext.h"
#include "platform/ConfigFileRegistry.h"
#include "platform/Registry.h"
#include "platform/SystemCalls.h"
#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vitrino::test {

namespace fs = std::filesystem;

// A program the desktop was asked to start, and where.
struct StartedProgram {
    QString program;
    QString workingDirectory;
};

// Clicks the Finish button of the setup wizard once it shows, as the user would: the wizard runs
// modally, so a timer watches for it.
class FinishClicker {
public:
    FinishClicker() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* wizard = qobject_cast<CSetupWizard*>(window);
                    wizard && wizard->isVisible() && !m_clicked) {
                    m_clicked = true;
                    QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
                }
        });
        m_poll.start(10);
    }
    bool Clicked() const { return m_clicked; }

private:
    QTimer m_poll;
    bool m_clicked = false;
};

// While it lives, the n-th write of the settings file fails for want of space, and no other file's:
// the copy of the program files before it writes through the same system calls.
class SettingsFileFault {
public:
    explicit SettingsFileFault(int nth) : m_calls(WithFailingTempFile()) {
        s_file = ConfigFileRegistry::GetFilePath();
        s_left = nth;
        s_fired = false;
    }
    bool Fired() const { return s_fired; }

private:
    // Every write of the settings file begins with a temporary file beside it.
    static int TempFile(char* pattern, int flags) {
        if (std::string_view(pattern).starts_with(s_file) && --s_left == 0) {
            s_fired = true;
            errno = ENOSPC;
            return -1;
        }
        return RealSystemCalls().mkostemp(pattern, flags);
    }
    static SystemCalls WithFailingTempFile() {
        SystemCalls calls = RealSystemCalls();
        calls.mkostemp = TempFile;
        return calls;
    }

    static inline std::string s_file;
    static inline int s_left = 0;
    static inline bool s_fired = false;
    ScopedSystemCalls m_calls;
};

// A setup run in a temporary home: the registry, the data place and the desktop point into it, the
// source folder holds a small distribution, and the desktop services record what they are asked.
class SetupFixture : public ::testing::Test {
protected:
    SetupFixture() {
        MakeDistribution(m_source);
        fs::create_directories(m_desktop);
    }

    // Writes the file with the folders it lies in.
    static void WriteText(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        WriteAllText(file, text);
    }

    // A distribution with every kind of file: program, package, two pictures, a manual page; no data file.
    static void MakeDistribution(const fs::path& folder) {
        WriteText(folder / "vitrino3", "neues Programm");
        fs::permissions(folder / "vitrino3", fs::perms::owner_all);
        WriteText(folder / "paket/vitrinodef.pak", "neues Paket");
        WriteText(folder / "bilder/kt_all.jpg", "neues Bild kt_all");
        WriteText(folder / "bilder/f100.jpg", "neues Bild f100");
        WriteText(folder / "handbuch/index.html", "neues Handbuch");
    }

    SetupContext Context(const fs::path& source) {
        return {source, SetupSystem{[this](const QString& program, const QString& directory) {
                                        m_started.push_back({program, directory});
                                        return m_programStarts;
                                    },
                                    [this] { return m_componentsUsable; },
                                    [this] {
                                        return ShellFolders{m_applications, m_desktop};
                                    }}};
    }
    SetupContext Context() { return Context(m_source); }

    static std::string RegistryPath() {
        return GetRegistry().GetProfileString(kRegistryProgramm, kRegistryPath, "");
    }
    static int RegistryUpdate() { return GetRegistry().GetProfileInt(kRegistryProgramm, kRegistryUpdate, 0); }
    static int RegistryVersion() {
        return GetRegistry().GetProfileInt(kRegistryProgramm, kRegistryVersion, 0);
    }

    TempDir m_home;
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.File("konfig").c_str()};
    ScopedEnvironment m_data{"XDG_DATA_HOME", m_home.File("daten").c_str()};
    ScopedEnvironment m_temp{"TMPDIR", m_home.File("tmp").c_str()};
    RecordingMessages m_messages;
    fs::path m_source = m_home.Path() / "quelle";
    fs::path m_applications = m_home.Path() / "daten/applications";
    fs::path m_desktop = m_home.Path() / "Schreibtisch";
    bool m_componentsUsable = true;
    bool m_programStarts = true;
    std::vector<StartedProgram> m_started;
};

} // namespace vitrino::test

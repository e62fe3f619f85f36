#include "RunSetup.h"
#include "SetupFixture.h"
#include "app/UpdateDownload.h"
#include "res/StringTable.h"
#include "startup/DataVersion.h"
#include "support/TestHttpServer.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

// The internet update from end to end: the maintainer's tool packs the built setup program with a
// small distribution and signs it with a throwaway key; a localhost server publishes bundle, signature
// and version file as the update base URL does; the program's update downloads and verifies the bundle
// and starts it without arguments, and it updates the registered installation.
class UpdateEndToEndTest : public SetupFixture {
protected:
    UpdateEndToEndTest() {
        fs::create_directories(m_home.Path() / "tmp");
        fs::create_directories(m_home.Path() / "heim");
        fs::create_directories(m_release);
        WriteText(m_installation / "vitrino3", "altes Programm");
        WriteText(m_installation / "daten/vitrino.dat", "meine Sammlung");
        WriteText(m_installation / "bilder/f100.jpg", "mein Bild f100");
        GetRegistry().WriteProfileString(kRegistryProgramm, kRegistryPath, m_installation.string() + "/");
    }

    // Runs vitrino_signbundle; its error output when it fails.
    static std::string SignBundle(const std::vector<std::string>& arguments) {
        QStringList list;
        for (const std::string& argument : arguments)
            list << QString::fromStdString(argument);
        QProcess tool;
        tool.start(QStringLiteral(VITRINO_SIGNBUNDLE_TOOL), list);
        if (tool.waitForFinished(60'000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
            return "";
        return "vitrino_signbundle " + list.join(QLatin1Char(' ')).toStdString() + ": " +
               tool.readAllStandardError().toStdString() + tool.errorString().toStdString();
    }

    // A new key pair named after stem; returns the public key as the program's setting holds it.
    std::string MakeKey(const std::string& stem) {
        const fs::path secret = m_home.Path() / (stem + ".key");
        const fs::path publicKey = m_home.Path() / (stem + ".pub");
        EXPECT_EQ(SignBundle({"keygen", secret.string(), publicKey.string()}), "");
        std::string hex = ReadAllText(publicKey);
        if (!hex.empty())
            hex.pop_back(); // the key file's line break
        return hex;
    }

    // What the maintainer publishes: the version file, one version above this build's, the bundle of
    // the built setup program and the small distribution, and its signature as that version with the
    // key named stem.
    // A bundle signed as another version is published with the newer version file all the same.
    void Publish(const std::string& stem, int signedVersion = GetDataVersion() + 1) {
        const fs::path bundle = m_release / "vitrinoupdt";
        const fs::path versionFile = m_release / "vitrinover.htm";
        WriteText(versionFile, std::to_string(signedVersion) + "\r\n");
        ASSERT_EQ(SignBundle({"pack", VITRINO_SETUP_PROGRAM, m_source.string(), bundle.string()}), "");
        ASSERT_EQ(SignBundle({"sign", (m_home.Path() / (stem + ".key")).string(), bundle.string(),
                              versionFile.string()}),
                  "");
        m_http.answers["/download/vitrinover.htm"] = {200, QByteArray::number(GetDataVersion() + 1) + "\r\n"};
        m_http.answers["/download/vitrinoupdt"] = {200, QByteArray::fromStdString(ReadAllText(bundle))};
        m_http.answers["/download/vitrinoupdt.sig"] = {
            200, QByteArray::fromStdString(ReadAllText(bundle.string() + ".sig"))};
    }

    // The command "Internetupdate" with the user's Yes; the installer it starts runs here and the
    // user clicks "Updaten".
    UpdateOutcome RunUpdate(const std::string& trustedKey) {
        m_messages.AnswerNext(IDYES);
        QtUpdateServer server;
        return RunInternetUpdate(
            server, {m_http.BaseUrl(), trustedKey}, GetDataVersion(), [this](const std::string& installer) {
                m_installers.push_back(installer);
                m_startedInstaller = ReadAllText(installer);
                const FinishClicker user;
                return RunSetup({}, QString::fromStdString(installer), Context().system) == 0 &&
                       user.Clicked();
            });
    }

    fs::path m_installation = m_home.Path() / "Sammlung";
    fs::path m_release = m_home.Path() / "release";
    ScopedEnvironment m_userHome{"HOME", m_home.File("heim").c_str()};
    ScopedBaseDirectory m_base{m_installation};
    TestHttpServer m_http;
    std::vector<std::string> m_installers;
    std::string m_startedInstaller; // its bytes when it was started
};

TEST_F(UpdateEndToEndTest, TheDownloadedBundleUpdatesTheInstallationAndKeepsTheCollection) {
    const std::string trustedKey = MakeKey("einmal");
    Publish("einmal");
    EXPECT_EQ(RunUpdate(trustedKey), UpdateOutcome::InstallerStarted);

    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{LoadString(StringId::UpdateGefundenFrage),
                                                            LoadString(StringId::UpdateGeladen)}));
    const std::string installer = (m_installation / "update").string();
    EXPECT_EQ(m_installers, std::vector<std::string>{installer});
    const std::string setupProgram = ReadAllText(VITRINO_SETUP_PROGRAM);
    EXPECT_EQ(m_startedInstaller, ReadAllText(m_release / "vitrinoupdt"));
    EXPECT_EQ(m_startedInstaller.substr(0, setupProgram.size()), setupProgram)
        << "the installer is the built setup program";
    EXPECT_FALSE(fs::exists(installer)) << "the installer is removed once it ran";

    EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "neues Programm");
    EXPECT_EQ(ReadAllText(m_installation / "daten/vitrino.dat"), "meine Sammlung");
    EXPECT_EQ(ReadAllText(m_installation / "bilder/f100.jpg"), "mein Bild f100");
    EXPECT_EQ(ReadAllText(m_installation / "bilder/kt_all.jpg"), "neues Bild kt_all");
    EXPECT_EQ(RegistryUpdate(), 1);
    EXPECT_EQ(RegistryPath(), m_installation.string() + "/");
    ASSERT_EQ(m_started.size(), 1u);
    EXPECT_EQ(m_started[0].program.toStdString(), (m_installation / "vitrino3").string());
    EXPECT_TRUE(fs::is_empty(m_home.Path() / "tmp")) << "the unpacked update is removed";
}

// A bundle signed with another key, or one signed as this version served again under a newer version
// file, is never run.
TEST_F(UpdateEndToEndTest, OnlyABundleSignedAsTheNewVersionWithTheTrustedKeyIsRun) {
    const std::string trustedKey = MakeKey("einmal");
    MakeKey("fremd");
    const std::pair<const char*, int> publications[] = {{"fremd", GetDataVersion() + 1},
                                                        {"einmal", GetDataVersion()}};
    for (const auto& [stem, signedVersion] : publications) {
        SCOPED_TRACE(stem);
        Publish(stem, signedVersion);
        EXPECT_EQ(RunUpdate(trustedKey), UpdateOutcome::Failed);
        EXPECT_EQ(m_messages.Texts().back(), LoadString(StringId::UpdateLadefehler));
        EXPECT_TRUE(m_installers.empty());
        EXPECT_FALSE(fs::exists(m_installation / "update"));
        EXPECT_FALSE(fs::exists(m_installation / "update.part"));
        EXPECT_EQ(ReadAllText(m_installation / "vitrino3"), "altes Programm");
        EXPECT_EQ(RegistryUpdate(), 0);
    }
}

} // namespace
} // namespace vitrino::test

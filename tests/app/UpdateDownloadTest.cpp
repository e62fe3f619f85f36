/*
 * Runs the internet update against a local HTTP server and checks its outcome, the messages, the
 * downloaded file and the program starts. The fixture publishes a version file, an installer and
 * its signature, and Run plays the update of a program at version 200 that knows the fixture's
 * public key. A test that wants a fault changes an answer after Publish, which would overwrite it,
 * and queues the user's reply before Run.
 */
#include "app/UpdateDownload.h"

#include "desktop/BrowserLauncher.h"
#include "support/RecordingStarter.h"
#include "support/TestHttpServer.h"
#include "support/TestSupport.h"
#include "support/UpdateKeyPair.h"

#include <QTcpServer>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace vitrino::test {
namespace {

class UpdateDownloadTest : public ::testing::Test {
protected:
    // The offered 201 lies one above the 200 that Run passes as the current version, so an update
    // is due. The signature covers the number as well as the bytes, so the two places with 201
    // must change together.
    void Publish(const QByteArray& installer) {
        m_http.answers["/download/vitrinover.htm"] = {200, "201\r\n"};
        m_http.answers["/download/vitrinoupdt"] = {200, installer};
        m_http.answers["/download/vitrinoupdt.sig"] = {
            200, QByteArray::fromStdString(m_keys.SignUpdate(201, installer.toStdString()))};
    }
    UpdateOutcome Run(const std::string& baseUrl) {
        QtUpdateServer server;
        return RunInternetUpdate(server, {baseUrl, m_keys.PublicHex()}, 200, [](const std::string& path) {
            return StartProgram(QString::fromStdString(path));
        });
    }
    std::string Installed() const { return ReadAllText(m_directory.File("update")); }

    // The directory comes first because m_base takes its path, and members are initialised in the
    // order of their declaration.
    TempDir m_directory;
    ScopedBaseDirectory m_base{m_directory.Path()};
    RecordingMessages m_messages;
    RecordingProgress m_progress;
    RecordingStarter m_starter;
    TestHttpServer m_http;
    UpdateKeyPair m_keys;
};

const std::string kLoadError =
    "Beim Laden des Updates ist ein Fehler aufgetreten. Bitte öffnen Sie eine neue "
    "Internetverbindung und starten Sie [Update] erneut.";

TEST_F(UpdateDownloadTest, DownloadsAndStartsASignedInstallerOverHttp) {
    QByteArray installer(65'000, '\0');
    // The values 0 to 252 repeat, so the file holds zero bytes, line ends and bytes above 127. A
    // download treated as text or cut at a zero would not compare equal.
    for (int i = 0; i < installer.size(); ++i)
        installer[i] = static_cast<char>(i % 253);
    Publish(installer);
    m_messages.AnswerNext(IDYES);
    EXPECT_EQ(Run(m_http.BaseUrl()), UpdateOutcome::InstallerStarted);
    EXPECT_EQ(Installed(), installer.toStdString());
    EXPECT_EQ(m_progress.Values().back(), 63) << "65,000 bytes are 63 whole KiB";
    const std::vector<Started> expected{{QString::fromStdString(m_directory.File("update")), {}}};
    EXPECT_EQ(m_starter.started, expected);
}

TEST_F(UpdateDownloadTest, ServerFaultsAreAnsweredWithTheirTexts) {
    struct Case {
        const char* what;
        std::function<void(TestHttpServer&)> spoil;
        std::string lastText;
    };
    const std::string upToDate =
        "Keine neuen Updates vorhanden. Ihre Vitrino-Manager II - Version ist auf dem neusten Stand.";
    // Faults of the version file end as up to date, since no newer version can be read from it;
    // faults of the installer or its signature end as a loading error.
    const Case cases[] = {
        {"no version file", [](TestHttpServer& h) { h.answers.erase("/download/vitrinover.htm"); }, upToDate},
        {"version file starting with a letter",
         [](TestHttpServer& h) { h.answers["/download/vitrinover.htm"].body = "v201\r\n"; }, upToDate},
        {"no installer", [](TestHttpServer& h) { h.answers.erase("/download/vitrinoupdt"); }, kLoadError},
        {"installer cut off", [](TestHttpServer& h) { h.answers["/download/vitrinoupdt"].cutAfter = 40'000; },
         kLoadError},
        {"no signature", [](TestHttpServer& h) { h.answers.erase("/download/vitrinoupdt.sig"); }, kLoadError},
        {"installer redirected to another host",
         [](TestHttpServer& h) {
             h.answers["/download/vitrinoupdt"] = {302, "",
                                                   "Location: http://localhost.invalid/vitrinoupdt\r\n"};
         },
         kLoadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Publish restores all three answers, so the fault of one case does not reach the next.
        Publish(QByteArray(65'000, 'x'));
        c.spoil(m_http);
        m_messages.Clear();
        m_messages.AnswerNext(IDYES);
        EXPECT_EQ(Run(m_http.BaseUrl()),
                  c.lastText == upToDate ? UpdateOutcome::UpToDate : UpdateOutcome::Failed);
        ASSERT_FALSE(m_messages.Utf8Texts().empty());
        EXPECT_EQ(m_messages.Utf8Texts().back(), c.lastText);
        EXPECT_TRUE(m_starter.started.empty());
        EXPECT_FALSE(std::filesystem::exists(m_directory.File("update")));
    }
}

TEST_F(UpdateDownloadTest, ARefusedConnectionShowsTheSystemsErrorText) {
    // Listening makes the system pick a free port, and closing it again leaves an address that
    // refuses connections.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const std::string url = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
    closed.close(); // nobody listens there any more
    EXPECT_EQ(Run(url), UpdateOutcome::Failed);
    // The error is the only message: no question comes before it.
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Utf8Texts()[0].find("refused"), std::string::npos) << m_messages.Utf8Texts()[0];
    EXPECT_EQ(m_messages.Styles()[0].icon, MessageIcon::Error);
}

} // namespace
} // namespace vitrino::test

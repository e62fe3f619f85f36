/*
 * Runs the whole internet update against a server held in memory, with real signatures and real
 * files in a temporary base directory. Publish offers version 201 while Run claims that 200 is
 * installed; the update then reads the version line, asks the user, downloads, checks the
 * signature and calls a start function that merely records the path. Tests disturb one step at a
 * time through the server, the disk calls or the start result. They then check the outcome, the
 * last message, the recorded starts and whether "update" or "update.part" is left behind.
 */
#include "interchange/InternetUpdate.h"

#include "interchange/UpdateSignature.h"
#include "platform/SystemCalls.h"
#include "support/TestSupport.h"
#include "support/UpdateKeyPair.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>

namespace vitrino::test {
namespace {

// Run passes only this base address on, so the two full addresses below pin down the paths that
// the update appends to it.
constexpr const char* kBase = "http://update.example/";
constexpr const char* kVersionUrl = "http://update.example/download/vitrinover.htm";
constexpr const char* kInstallerUrl = "http://update.example/download/vitrinoupdt";

// Serves files by URL; a missing one is Unavailable. Reads hand out at most `chunk` bytes at a time,
// and a transfer can be made to break off after `breakAfter` bytes.
class FakeServer final : public UpdateServer {
public:
    FetchStatus ReadFirstLine(const std::string& url, std::string& line) override {
        requested.push_back(url);
        if (networkDown)
            return FetchStatus::NetworkError;
        const auto found = files.find(url);
        if (found == files.end())
            return FetchStatus::Unavailable;
        // Without a line break find_first_of returns npos, and substr then yields the whole
        // content, so a version file of just "201" works too.
        line = found->second.substr(0, found->second.find_first_of("\r\n"));
        return FetchStatus::Ok;
    }
    FetchStatus ReadSmallFile(const std::string& url, std::size_t maxBytes, std::string& bytes) override {
        requested.push_back(url);
        const auto found = files.find(url);
        // A file above the limit is treated like a missing one, and the caller's string stays
        // untouched.
        if (found == files.end() || found->second.size() > maxBytes)
            return FetchStatus::Unavailable;
        bytes = found->second;
        return FetchStatus::Ok;
    }
    FetchStatus Open(const std::string& url) override {
        requested.push_back(url);
        const auto found = files.find(url);
        if (found == files.end())
            return FetchStatus::Unavailable;
        m_open = found->second;
        m_at = 0;
        return FetchStatus::Ok;
    }
    long Read(char* buffer, long size) override {
        // Checked before each piece, not within one, so a transfer breaks off at a piece boundary:
        // with 30,000 for both limits the first read succeeds and the second returns -1.
        if (m_at >= breakAfter)
            return -1;
        // At the end of the file the remainder is 0, so the read returns 0, the sign of a complete
        // transfer.
        const std::size_t count = std::min({static_cast<std::size_t>(size), chunk, m_open.size() - m_at});
        std::copy_n(m_open.data() + m_at, count, buffer);
        m_at += count;
        return static_cast<long>(count);
    }
    void Close() override {}

    std::map<std::string, std::string> files;
    // Records failed requests as well, so a test can prove that no host was asked at all.
    std::vector<std::string> requested;
    std::size_t chunk = 30'000;
    std::size_t breakAfter = SIZE_MAX;
    bool networkDown = false;

private:
    std::string m_open;
    std::size_t m_at = 0;
};

class InternetUpdateTest : public ::testing::Test {
protected:
    // A published version 201 with an installer of `size` bytes, signed as that version.
    void Publish(std::size_t size) {
        m_installer.resize(size);
        // Multiples of 7 alone would repeat every 256 bytes. The added i / 251 shifts the pattern
        // by 1 or 2 over that distance, so a block written twice or left out changes the content.
        for (std::size_t i = 0; i < size; ++i)
            m_installer[i] = static_cast<char>(i * 7 + i / 251);
        m_server.files[kVersionUrl] = "201\r\n";
        m_server.files[kInstallerUrl] = m_installer;
        // Has to follow the filling of m_installer, since the signature covers these bytes
        // together with the version.
        m_server.files[std::string(kInstallerUrl) + ".sig"] = m_keys.SignUpdate(201, m_installer);
    }
    UpdateOutcome Run(const UpdateSource& source) {
        // The last argument replaces the real start: it notes the path and returns what the test
        // has set, so no process is launched.
        return RunInternetUpdate(m_server, source, 200, [this](const std::string& path) {
            m_started.push_back(path);
            return m_startWorks;
        });
    }
    UpdateOutcome Run() { return Run({kBase, m_keys.PublicHex()}); }
    // Looks for both the finished file and the one still being loaded, since a failed run may
    // leave neither.
    bool DownloadedAnything() const {
        return std::filesystem::exists(m_directory.File("update")) ||
               std::filesystem::exists(m_directory.File("update.part"));
    }
    std::string Installed() const { return ReadAllText(m_directory.File("update")); }

    TempDir m_directory;
    // Depends on m_directory, which therefore has to be declared first. Members are destroyed in
    // reverse order, so the base directory is given up before its folder disappears.
    ScopedBaseDirectory m_base{m_directory.Path()};
    RecordingMessages m_messages;
    RecordingProgress m_progress;
    UpdateKeyPair m_keys;
    FakeServer m_server;
    std::string m_installer;
    std::vector<std::string> m_started;
    bool m_startWorks = true;
};

const std::string kUpToDate =
    "Keine neuen Updates vorhanden. Ihre Vitrino-Manager II - Version ist auf dem neusten Stand.";
const std::string kLoadError =
    "Beim Laden des Updates ist ein Fehler aufgetreten. Bitte öffnen Sie eine neue "
    "Internetverbindung und starten Sie [Update] erneut.";
const std::string kLoaded = "Das Update wurde erfolgreich geladen. Um das Update zu installieren wird der "
                            "Vitrino-Manager jetzt beendet.";

TEST(VersionLine, IsReadAsAtoiReadsIt) {
    // Leading blanks are skipped, reading stops at the first character that is no digit, and a
    // line without a leading number gives 0. The last value does not fit an int and is held at
    // INT32_MAX, a case that atoi itself leaves undefined.
    const std::pair<const char*, int> cases[] = {
        {"200", 200}, {"  201", 201}, {"\t202 neu", 202},        {"v203", 0},
        {"", 0},      {"-5", -5},     {"99999999999", INT32_MAX}};
    for (const auto& [line, version] : cases)
        EXPECT_EQ(ParseVersionLine(line), version) << line;
}

TEST_F(InternetUpdateTest, ComparesTheVersionFileWithTheRunningVersion) {
    struct Case {
        const char* versionFile; // nullptr: none on the server
        bool newer;
    };
    // Only a strictly greater number is an update, so 200 against 200 is not. "x201" reads as 0,
    // and a missing version file also counts as up to date, not as a failure.
    const Case cases[] = {{"200\r\n", false},  {"199\r\n", false}, {"  201\r\n", true},
                          {"x201\r\n", false}, {nullptr, false},   {"201", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionFile ? c.versionFile : "(none)");
        m_server.files.clear();
        if (c.versionFile)
            m_server.files[kVersionUrl] = c.versionFile;
        m_messages.Clear();
        m_messages.AnswerNext(IDNO);
        EXPECT_EQ(Run(), c.newer ? UpdateOutcome::Declined : UpdateOutcome::UpToDate);
        ASSERT_EQ(m_messages.Utf8Texts().size(), 1u);
        if (c.newer)
            EXPECT_EQ(
                m_messages.Utf8Texts()[0],
                "Es wurde ein neues Update gefunden. Klicken Sie auf OK, um das Update jetzt zu laden. Der "
                "Ladevorgang kann einige Minuten in Anspruch nehmen.");
        else
            EXPECT_EQ(m_messages.Utf8Texts()[0], kUpToDate);
    }
    // One request per case, each for the version file: after a No, neither installer nor signature
    // is asked for.
    EXPECT_EQ(m_server.requested, std::vector<std::string>(std::size(cases), kVersionUrl))
        << "nothing downloaded";
    EXPECT_FALSE(DownloadedAnything());
}

TEST_F(InternetUpdateTest, AFoundUpdateIsLoadedOnlyOnAYesNeverOnEnter) {
    Publish(65'000);
    // No answer was queued, so the recorder gives the default of the box, which has to be No.
    EXPECT_EQ(Run(), UpdateOutcome::Declined) << "the box's default answer";
    ASSERT_EQ(m_messages.Styles().size(), 1u);
    const MessageStyle& question = m_messages.Styles()[0];
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.defaultAnswer, IDNO);
    EXPECT_FALSE(DownloadedAnything());
}

TEST_F(InternetUpdateTest, DownloadsChecksAndStartsTheInstaller) {
    Publish(65'000);
    m_messages.AnswerNext(IDYES);
    EXPECT_EQ(Run(), UpdateOutcome::InstallerStarted);
    EXPECT_EQ(Installed(), m_installer);
    EXPECT_EQ(m_progress.Maximum(), 3000);
    // The position is the running total divided by 1024 and rounded down: 30,000 gives 29, 60,000
    // gives 58 and 65,000 gives 63.
    EXPECT_EQ(m_progress.Values(), (std::vector<int>{29, 58, 63})) << "every byte counts: 65,000 / 1024";
    EXPECT_EQ(m_messages.Utf8Texts().back(), kLoaded);
    EXPECT_EQ(m_started, std::vector<std::string>{m_directory.File("update")});
    EXPECT_FALSE(std::filesystem::exists(m_directory.File("update.part")));
    const auto perms = std::filesystem::status(m_directory.File("update")).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
}

TEST_F(InternetUpdateTest, ShortReadsAreNotTheEndOfTheDownload) {
    Publish(65'000);
    m_server.chunk = 1'000; // a network that delivers in pieces shorter than a KiB
    m_messages.AnswerNext(IDYES);
    EXPECT_EQ(Run(), UpdateOutcome::InstallerStarted);
    EXPECT_EQ(Installed(), m_installer);
    // 65 pieces of 1,000 bytes make 65 steps. After the second, 2,000 / 1024 gives 1; rounding
    // each piece by itself would keep the bar at 0 throughout.
    ASSERT_EQ(m_progress.Values().size(), 65u);
    EXPECT_EQ(m_progress.Values()[1], 1) << "the second KiB-short piece completes the first KiB";
    EXPECT_EQ(m_progress.Values().back(), 63);
}

TEST_F(InternetUpdateTest, ALargeInstallerHoldsTheProgressAtItsMaximum) {
    Publish(4'000'000);
    m_messages.AnswerNext(IDYES);
    EXPECT_EQ(Run(), UpdateOutcome::InstallerStarted);
    EXPECT_EQ(m_progress.Values().back(), 3000);
    // 134 blocks of 30,000 bytes (the last one 10,000): the 103rd passes 3000 KiB, and the maximum stays.
    EXPECT_EQ(m_progress.Values().size(), 134u);
    // 102 blocks are 3,060,000 bytes or 2988 KiB, still below the maximum. Blocks 103 to 134 all
    // report 3000, which makes 32 values.
    EXPECT_EQ(std::count(m_progress.Values().begin(), m_progress.Values().end(), 3000), 32);
    EXPECT_EQ(Installed().size(), 4'000'000u);
}

// Whatever goes wrong after the Yes, text 179 is shown and nothing is left to be started.
TEST_F(InternetUpdateTest, NothingButACorrectlySignedCompleteInstallerIsStarted) {
    struct Case {
        const char* what;
        std::function<void(FakeServer&, const std::string& installer)> spoil;
    };
    const std::string signatureUrl = std::string(kInstallerUrl) + ".sig";
    // Each case breaks a single thing in an otherwise valid offer. The shortened file ends like a
    // normal transfer, so only the signature reveals it, whereas the broken-off one already fails
    // while reading. In the two version cases the signature itself is genuine but belongs to a
    // different number than the version file names.
    const Case cases[] = {
        {"no installer", [](FakeServer& s, const std::string&) { s.files.erase(kInstallerUrl); }},
        {"a flipped byte", [](FakeServer& s, const std::string&) { s.files[kInstallerUrl][1234] ^= 0x20; }},
        {"cut short", [](FakeServer& s, const std::string&) { s.files[kInstallerUrl].resize(40'000); }},
        {"broken off", [](FakeServer& s, const std::string&) { s.breakAfter = 30'000; }},
        {"no signature", [&](FakeServer& s, const std::string&) { s.files.erase(signatureUrl); }},
        {"another key's signature",
         [&](FakeServer& s, const std::string& installer) {
             s.files[signatureUrl] = UpdateKeyPair().SignUpdate(201, installer);
         }},
        {"a signature over the installer alone",
         [&](FakeServer& s, const std::string& installer) {
             s.files[signatureUrl] = m_keys.Sign(installer);
         }},
        {"an older bundle served again as the new version",
         [&](FakeServer& s, const std::string& installer) {
             s.files[signatureUrl] = m_keys.SignUpdate(199, installer);
         }},
        {"a version file that claims more than was signed",
         [&](FakeServer& s, const std::string&) { s.files[kVersionUrl] = "202\r\n"; }},
        {"a signature of the wrong size",
         [&](FakeServer& s, const std::string&) { s.files[signatureUrl] = "kurz"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server drops the files and the break point of the previous case, and Publish then
        // restores a valid offer for the next one to spoil.
        m_server = FakeServer();
        Publish(65'000);
        c.spoil(m_server, m_installer);
        m_messages.Clear();
        m_messages.AnswerNext(IDYES);
        EXPECT_EQ(Run(), UpdateOutcome::Failed);
        EXPECT_EQ(m_messages.Utf8Texts().back(), kLoadError);
        EXPECT_TRUE(m_started.empty());
        EXPECT_FALSE(DownloadedAnything());
    }
}

// A download the disk could not take is no installer: it is removed, and nothing is started.
TEST_F(InternetUpdateTest, ADownloadTheDiskCannotTakeIsNeverStarted) {
    const struct {
        SystemCall kind;
        int nth;
        int error;
        bool loadErrorShown; // a download that could not even be created is reported by nobody
    } faults[] = {
        {SystemCall::Open, 1, EMFILE, false},
        {SystemCall::Write, 2, ENOSPC, true},
        {SystemCall::Close, 1, EIO, true},
    };
    for (const auto& [kind, nth, error, loadErrorShown] : faults) {
        SCOPED_TRACE(std::string(SystemCallName(kind)));
        m_server = FakeServer();
        Publish(65'000);
        m_messages.Clear();
        m_messages.AnswerNext(IDYES);
        {
            const ScopedSystemCallFault fault(kind, nth, error);
            EXPECT_EQ(Run(), UpdateOutcome::Failed);
            EXPECT_TRUE(fault.Fired());
        }
        // Where no load error is shown, the last text is still the question whether to load the
        // update, so back() has something to return.
        EXPECT_EQ(m_messages.Utf8Texts().back() == kLoadError, loadErrorShown);
        EXPECT_TRUE(m_started.empty());
        EXPECT_FALSE(DownloadedAnything());
    }
}

TEST_F(InternetUpdateTest, AnEarlierInstallerIsNeverStartedByMistake) {
    // The temporary stream is closed at the end of the statement, so the old installer is on disk
    // before the run begins.
    std::ofstream(m_directory.File("update")) << "alt";
    Publish(65'000);
    m_server.files[kInstallerUrl][10] ^= 1;
    m_messages.AnswerNext(IDYES);
    EXPECT_EQ(Run(), UpdateOutcome::Failed);
    // Not only the rejected download has to go but also the older "update", which could otherwise
    // be taken for the new one.
    EXPECT_FALSE(DownloadedAnything());
}

TEST_F(InternetUpdateTest, ANetworkFailureShowsNoTextOfItsOwn) {
    m_server.networkDown = true;
    EXPECT_EQ(Run(), UpdateOutcome::Failed);
    EXPECT_TRUE(m_messages.Texts().empty()) << "the internet layer has reported it";
}

TEST_F(InternetUpdateTest, AnInstallerThatCannotBeStartedIsReported) {
    Publish(1'000);
    // Download and signature are in order here, so the failure can only come from the start
    // function.
    m_startWorks = false;
    m_messages.AnswerNext(IDYES);
    EXPECT_EQ(Run(), UpdateOutcome::Failed);
    EXPECT_EQ(m_messages.Utf8Texts().back(), kLoadError);
}

TEST_F(InternetUpdateTest, ABuildWithoutAddressOrKeySaysSoAndAsksNoHost) {
    Publish(1'000);
    // One source lacks the address, the other the key. Either gap is enough to end the run before
    // the first request.
    for (const UpdateSource& source : {UpdateSource{"", m_keys.PublicHex()}, UpdateSource{kBase, ""}}) {
        m_messages.Clear();
        EXPECT_EQ(Run(source), UpdateOutcome::NotSetUp);
        EXPECT_EQ(
            m_messages.Utf8Texts(),
            std::vector<std::string>{"Das Internetupdate ist in dieser Ausgabe des Vitrino-Manager II nicht "
                                     "eingerichtet. Neue Versionen installieren Sie bitte mit dem "
                                     "Setup-Programm, das Sie mit dem Vitrino-Manager II erhalten haben."});
    }
    EXPECT_TRUE(m_server.requested.empty());
    EXPECT_FALSE(DownloadedAnything());
}

TEST(UpdateSignature, HoldsForTheSignedVersionAndAWellFormedKeyOnly) {
    const TempDir directory;
    const std::string file = directory.File("f");
    std::ofstream(file) << "Inhalt";
    const UpdateKeyPair keys;
    const std::string signature = keys.SignUpdate(201, "Inhalt");
    // The line break closes the number. Without it, version 201 followed by a file beginning with
    // "0" would give the same text as version 2010 followed by the rest.
    EXPECT_EQ(SignedUpdateHeader(201), "Vitrino-Manager II Update 201\n");
    // A line break after the key is tolerated.
    EXPECT_TRUE(VerifyUpdateSignature(file, 201, signature, keys.PublicHex() + "\n"));
    for (const int version : {200, 202, 2010, 0})
        EXPECT_FALSE(VerifyUpdateSignature(file, version, signature, keys.PublicHex())) << version;
    // The malformed keys are an empty one, one of the right length with characters that are not
    // hexadecimal, one a byte too short and one a byte too long.
    for (const std::string& key : {std::string(), std::string("zz") + keys.PublicHex().substr(2),
                                   keys.PublicHex().substr(2), keys.PublicHex() + "00"})
        EXPECT_FALSE(VerifyUpdateSignature(file, 201, signature, key)) << key;
    // A file that cannot be read counts as not signed.
    EXPECT_FALSE(VerifyUpdateSignature(directory.File("fehlt"), 201, signature, keys.PublicHex()));
}

} // namespace
} // namespace vitrino::test

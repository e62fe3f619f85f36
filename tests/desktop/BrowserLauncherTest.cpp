/*
 * Checks how a browser is picked from the BROWSER variable and PATH, and which program and
 * arguments are then handed to the process starter. The fixture narrows PATH to one temporary
 * folder and keeps recorders for starts and messages, so a test acts first and then reads
 * m_starter.started and m_messages. The table of lookups calls FindBrowser directly; the other
 * tests go through BrowserLauncher or OpenLinkInBrowser and set BROWSER with a guard that lasts as
 * long as the test needs it.
 */
#include "desktop/BrowserLauncher.h"
#include "support/RecordingStarter.h"
#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace vitrino::test {
namespace {

using namespace Qt::StringLiterals;

// A PATH of one folder, which holds an executable xdg-open or not.
class BrowserTest : public ::testing::Test {
protected:
    void PutXdgOpenOnPath() {
        // The stream is a temporary: the script is written and closed at the end of this
        // statement, before its mode changes.
        std::ofstream(m_xdgOpen) << "#!/bin/sh\n";
        // A file made by a stream has no execute bit; owner_all adds it, so that the script counts
        // as a program.
        std::filesystem::permissions(m_xdgOpen, std::filesystem::perms::owner_all);
    }

    // Stands first because the two members below are initialised from it, and members are built in
    // the order of declaration.
    TempDir m_path;
    std::string m_xdgOpen = m_path.File("xdg-open");
    ScopedEnvironment m_pathVariable{"PATH", m_path.Path().c_str()};
    RecordingMessages m_messages;
    RecordingStarter m_starter;
};

struct LookupCase {
    const char* name;
    const char* browserVariable; // nullptr: unset
    bool xdgOpen;
    const char* expected; // "xdg-open": the one on PATH; "": none
    friend void PrintTo(const LookupCase& lookup, std::ostream* out) { *out << lookup.name; }
};

class FindBrowserTest : public BrowserTest, public ::testing::WithParamInterface<LookupCase> {};

// The table cannot hold the path of the temporary folder, so "xdg-open" stands for it and is
// swapped for m_xdgOpen in the comparison. For ":chromium" the empty entry is skipped and chromium
// is the answer; "::" has no entry left and falls back to xdg-open.
TEST_P(FindBrowserTest, TakesTheFirstBrowserListedElseXdgOpen) {
    const LookupCase& lookup = GetParam();
    if (lookup.xdgOpen)
        PutXdgOpenOnPath();
    const ScopedEnvironment browser("BROWSER", lookup.browserVariable);
    const QString expected = QString::fromUtf8(lookup.expected);
    EXPECT_EQ(FindBrowser(), expected == u"xdg-open" ? QString::fromStdString(m_xdgOpen) : expected);
}

const LookupCase kLookupCases[] = {
    {"Unset", nullptr, true, "xdg-open"},
    {"Empty", "", true, "xdg-open"},
    {"OneProgram", "firefox", true, "firefox"},
    {"ColonList", "/usr/bin/firefox:chromium:lynx", true, "/usr/bin/firefox"},
    {"EmptyFirstEntry", ":chromium", false, "chromium"},
    {"OnlyColons", "::", true, "xdg-open"},
    {"NothingAtAll", nullptr, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Lookups, FindBrowserTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowserTest, TheDocumentIsOneArgumentWhateverItHolds) {
    // The blank belongs to the program's path: the value is split at colons, not at blanks.
    const ScopedEnvironment browser("BROWSER", "/opt/browser/bin/web browser");
    BrowserLauncher launcher;
    const std::string document = "/home/sammler/Meine Listen/\"alle\" Figuren's; rm -rf ~.html";
    launcher.Open(document);
    launcher.Open("http://www.example.org/a b");

    const std::vector<Started> expected = {
        {u"/opt/browser/bin/web browser"_s, {QString::fromStdString(document)}},
        {u"/opt/browser/bin/web browser"_s, {u"http://www.example.org/a b"_s}},
    };
    EXPECT_EQ(m_starter.started, expected);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(BrowserTest, TheBrowserIsLookedUpOnce) {
    // Built before BROWSER is set. That "erster" is started shows that the lookup waits for the
    // first Open.
    BrowserLauncher launcher;
    std::optional<ScopedEnvironment> browser(std::in_place, "BROWSER", "erster");
    launcher.Open("a.html");
    // emplace destroys the old guard before it builds the new one, so the two never overlap.
    browser.emplace("BROWSER", "zweiter");
    launcher.Open("b.html");

    ASSERT_EQ(m_starter.started.size(), 2u);
    EXPECT_EQ(m_starter.started[1].program, QStringLiteral("erster"));
}

TEST_F(BrowserTest, WithoutABrowserItSaysSoAndStartsNothing) {
    // nullptr unsets BROWSER, and the folder on PATH is still empty, so both sources of a browser
    // fail.
    const ScopedEnvironment browser("BROWSER", nullptr);
    BrowserLauncher launcher;
    launcher.Open("handbuch/index.html");

    EXPECT_TRUE(m_starter.started.empty());
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(
        m_messages.Utf8Texts()[0],
        "Es wurde kein Webbrowser gefunden. Um das Dokument anzuzeigen, installieren Sie einen Webbrowser "
        "(und xdg-open aus den xdg-utils) oder nennen Sie ihn in der Umgebungsvariablen BROWSER.");
    EXPECT_EQ(m_messages.Styles()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m_messages.Styles()[0].buttons, MessageButtons::Ok);
}

TEST_F(BrowserTest, ALinkOfAMarkupPanelOpensWithoutItsTrailingBlanks) {
    const ScopedEnvironment browser("BROWSER", "firefox");
    // The link goes in as CP1252 with two blanks at its end; the argument is compared as Unicode
    // text without them.
    OpenLinkInBrowser(Cp1252FromUtf8("http://www.example.org/Überraschung  "));

    ASSERT_EQ(m_starter.started.size(), 1u);
    EXPECT_EQ(m_starter.started[0].arguments,
              QStringList{QStringLiteral("http://www.example.org/Überraschung")});
}

} // namespace
} // namespace vitrino::test

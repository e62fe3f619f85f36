/*
 * Settings are checked here against the raw bytes of vitrino.ini in a temporary base directory, in
 * both directions. One group of tests calls Set and compares the file byte for byte; the other
 * puts prepared bytes in place and reads typed keys with Get. The default settings object finds
 * its file through the base directory, so the fixture sets that directory up before a test body
 * creates one.
 */
#include "startup/CEinstellungsDatei.h"
#include "platform/BaseDirectory.h"
#include "support/NameCases.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>
#include <variant>

namespace vitrino::test {
namespace {

class Einstellungen : public ::testing::Test {
protected:
    // The characters go to the file as they are, without conversion, so a test can place
    // Windows-1252 or broken bytes there.
    void WriteSettings(std::string_view text) { WriteAllBytes(m_file, {text.begin(), text.end()}); }

    // The order of these members matters: the base directory and the file path are both built from
    // the temporary directory, which is therefore created first and destroyed last.
    TempDir m_directory;
    ScopedBaseDirectory m_base{m_directory.Path()};
    std::string m_file = m_directory.File("daten/vitrino.ini");
};

TEST_F(Einstellungen, LiveInSectionVitrino3OfDatenVitrinoIni) {
    const CEinstellungsDatei settings;
    EXPECT_EQ(settings.GetPath(), GetBaseDirectory() + "daten/vitrino.ini");
    EXPECT_EQ(settings.GetSection(), "vitrino3");
    ASSERT_TRUE(settings.Set(settings::ListenAnfang, 1990));
    ASSERT_TRUE(settings.Set(settings::SuchText, "Happy Hippo"));
    const std::vector<unsigned char> bytes = ReadAllBytes(m_file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "[vitrino3]\r\nListenAnfang=1990\r\nSuchText=Happy Hippo\r\n");
    EXPECT_EQ(settings.Get(settings::ListenAnfang), 1990);
    EXPECT_EQ(settings.Get(settings::SuchText), "Happy Hippo");
}

using AnySetting = std::variant<IntSetting, TextSetting, PathSetting>;

struct DefaultCase {
    // Variants compare equal only when they hold the same alternative, so an integer 0 does not
    // pass for an empty text.
    AnySetting setting;
    std::variant<int, std::string> fallback;
};

// Every key with the default the program relies on.
const DefaultCase kDefaults[] = {
    {settings::DataVersion, 0},    {settings::LastObject, -1},      {settings::Backup, ""},
    {settings::ListenTyp, 3},      {settings::ListenKategorie, -1}, {settings::ListenAnfang, 1981},
    {settings::ListenBis, 0},      {settings::ListenVarianten, 0},  {settings::ListenAnzahlX, 0},
    {settings::ListenDoppeltX, 0}, {settings::SuchText, ""},
};

std::variant<int, std::string> Read(const AnySetting& setting) {
    const CEinstellungsDatei settings;
    // The return type is spelled out because std::visit needs the same type from each alternative,
    // while Get gives an int for some keys and a string for others.
    return std::visit([&](const auto& key) -> std::variant<int, std::string> { return settings.Get(key); },
                      setting);
}

struct SettingsFile {
    const char* what;
    std::string contents; // none: no file
};

class DefaultsOf : public Einstellungen, public ::testing::WithParamInterface<SettingsFile> {};

TEST_P(DefaultsOf, EveryKey) {
    // Empty contents skip the write, so the defaults are read with no settings file there.
    if (!GetParam().contents.empty())
        WriteSettings(GetParam().contents);
    for (const DefaultCase& c : kDefaults)
        EXPECT_EQ(Read(c.setting), c.fallback) << std::visit([](const auto& s) { return s.key; }, c.setting);
}

// ListenTyp=1 under vitrino2 must not be seen, and "ListenTyp=" without a value gives the default
// 3, not 0. The garbage text needs its explicit length: it begins with a zero byte, so a plain
// conversion would yield an empty string and the case would run without a file.
INSTANTIATE_TEST_SUITE_P(
    Files, DefaultsOf,
    ::testing::Values(SettingsFile{"Missing", ""}, SettingsFile{"OtherSection", "[vitrino2]\nListenTyp=1\n"},
                      SettingsFile{"EmptyValues", "[vitrino3]\nDataVersion=\nListenTyp=\nLastObject=\n"},
                      SettingsFile{"Garbage", std::string("\x00\x01\xFF\xFE[vitrino3=\n\n]]]", 16)}),
    [](const auto& info) { return std::string(info.param.what); });

// The backup folder is kept as the file system spells it, whatever letters it holds; a folder
// Windows-1252 can spell is written so, as before. (folder UTF-8, the value the file holds)
struct FolderCase {
    std::string folder;
    std::string stored;
};

class BackupFolder : public Einstellungen, public ::testing::WithParamInterface<FolderCase> {};

// The file is compared before the value is read back, so a wrong encoding shows even when writing
// and reading would cancel each other out.
TEST_P(BackupFolder, ReadsBackAsWritten) {
    const CEinstellungsDatei settings;
    ASSERT_TRUE(settings.Set(settings::Backup, GetParam().folder));
    const std::vector<unsigned char> bytes = ReadAllBytes(m_file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "[vitrino3]\r\nBackup=" + GetParam().stored + "\r\n");
    EXPECT_EQ(settings.Get(settings::Backup), GetParam().folder);
}

// A storable name is expected in Windows-1252 without a mark, another one in UTF-8 behind the
// bytes EF BB BF. The last case is storable too, but its Windows-1252 form would start with those
// same three bytes and be read back as a mark followed by "/x/".
std::vector<FolderCase> BackupFolders() {
    std::vector<FolderCase> cases;
    for (const NameCase& c : kNameCases)
        cases.push_back({"/home/" + c.name + "/", c.storable ? "/home/" + Cp1252FromUtf8(c.name) + "/"
                                                             : "\xEF\xBB\xBF/home/" + c.name + "/"});
    // A folder that looks like the mark in Windows-1252 is marked itself.
    cases.push_back({"\xC3\xAF\xC2\xBB\xC2\xBF/x/", "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF/x/"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Folders, BackupFolder, ::testing::ValuesIn(BackupFolders()));

// Without the mark the value is taken as Windows-1252: byte FC becomes C3 BC and byte 80 becomes
// E2 82 AC.
TEST_F(Einstellungen, ABackupFolderOfAnExistingFileReadsAsItsWindows1252Text) {
    WriteSettings("[vitrino3]\nBackup=/home/j\xFCrgen/Sicherung \x80/\n");
    EXPECT_EQ(CEinstellungsDatei().Get(settings::Backup), "/home/j\xC3\xBCrgen/Sicherung \xE2\x82\xAC/");
}

// Text after the number is ignored, a minus sign is kept, and text without a leading number gives
// 0.
TEST_F(Einstellungen, IntegersAreTheLeadingNumberOfTheText) {
    WriteSettings("[vitrino3]\nListenTyp=2 Doppelte\nListenBis=bald\nLastObject=-17\n");
    const CEinstellungsDatei settings;
    EXPECT_EQ(settings.Get(settings::ListenTyp), 2);
    EXPECT_EQ(settings.Get(settings::ListenBis), 0);
    EXPECT_EQ(settings.Get(settings::LastObject), -17);
}

TEST_F(Einstellungen, TextsAreCutTo8095Characters) {
    WriteSettings("[vitrino3]\nSuchText=" + std::string(9000, 'a') + "\n");
    EXPECT_EQ(CEinstellungsDatei().Get(settings::SuchText), std::string(8095, 'a'));
}

TEST_F(Einstellungen, AWriteThatCannotBeMadeChangesNothing) {
    // The path uses vitrino.ini as if it were a directory. Once the next line has made it a
    // regular file, nothing can be created below it and Set must return false.
    const CEinstellungsDatei unreachable(m_directory.File("daten/vitrino.ini/unter"), "vitrino3");
    WriteSettings("[vitrino3]\nDataVersion=150\n");
    EXPECT_FALSE(unreachable.Set(settings::DataVersion, 200));
    EXPECT_EQ(CEinstellungsDatei().Get(settings::DataVersion), 150);
}

} // namespace
} // namespace vitrino::test

/*
 * Checks reading and writing of INI files through real files in a temporary directory. Two tables
 * drive most of it: a read case writes its text to a file and looks up one key, and a write case
 * changes one key and compares the whole file afterwards, so a change to a neighbouring line shows
 * up too. The single tests after them cover missing files, paths that cannot be written, a write
 * that breaks off and a file beyond the size limit.
 */
#include "platform/IniFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

// The name in what becomes part of the test name, so it must be unique in its table and hold only
// letters and digits. In value, an empty string means the key was found with nothing after the
// equals sign, while nullopt means it was not found.
struct ReadCase {
    const char* what;
    std::string contents;
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheValue) {
    TempDir directory;
    const std::string path = directory.File("test.ini");
    WriteAllText(path, GetParam().contents);
    EXPECT_EQ(IniFile(path).Read(GetParam().section, GetParam().key), GetParam().value);
}

const std::string kDamaged = std::string("\0\xFF[vitrino3\x01]\n=\n[\n", 12) + std::string(100'000, 'x');

// The first equals sign ends the key and the rest of the line is kept raw: k="a=b" ; c yields
// "a=b" ; c, with the quotes and the semicolon. The umlaut case needs case folding beyond ASCII,
// since \xC4 and \xE4 are the capital and small a-umlaut in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(ReadCase{"Plain", "[vitrino3]\r\nListenTyp=2\r\n", "vitrino3", "ListenTyp", "2"},
                      ReadCase{"CaseOfSectionAndKey", "[VITRINO3]\nlistentyp=2\n", "Vitrino3", "ListenTYP",
                               "2"},
                      ReadCase{"BlanksAroundEverything", "  [ vitrino3 ]  \n  Backup =  /mnt/sicher  \n",
                               "vitrino3", "backup", "/mnt/sicher"},
                      ReadCase{"RawValue", "[s]\nk=\"a=b\" ; c\n", "s", "k", "\"a=b\" ; c"},
                      ReadCase{"EmptyValue", "[s]\nk=\n", "s", "k", ""},
                      ReadCase{"FirstSectionAndKeyCount", "[s]\nk=1\nk=2\n[S]\nk=3\n", "s", "K", "1"},
                      ReadCase{"KeyOfAnotherSection", "[a]\nk=1\n[b]\nx=2\n", "b", "k", std::nullopt},
                      ReadCase{"KeyBeforeAnySection", "k=1\n[s]\n", "s", "k", std::nullopt},
                      ReadCase{"MissingSection", "[a]\nk=1\n", "s", "k", std::nullopt},
                      ReadCase{"HeaderWithoutBracket", "[s\nk=1\n", "s", "k", "1"},
                      ReadCase{"LastLineWithoutBreak", "[s]\nk=1", "s", "k", "1"},
                      ReadCase{"UmlautsInKeys", "[s]\n\xC4nderung=1\n", "s", "\xE4nderung", "1"},
                      ReadCase{"Damaged", kDamaged, "vitrino3", "ListenTyp", std::nullopt},
                      ReadCase{"Empty", "", "s", "k", std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

// The second path also lacks its parent directories; that must read as absent as well, not as a
// different kind of result.
TEST(IniFile, AMissingFileReadsAsEmpty) {
    TempDir directory;
    EXPECT_EQ(IniFile(directory.File("none.ini")).Read("s", "k"), std::nullopt);
    EXPECT_EQ(IniFile(directory.File("file/below/a/file")).Read("s", "k"), std::nullopt);
}

struct WriteCase {
    const char* what;
    std::string before;
    const char* key;
    const char* value;
    std::string after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyItsLine) {
    TempDir directory;
    const std::string path = directory.File("test.ini");
    // An empty before means that no file exists at all, so Write has to create it.
    if (!GetParam().before.empty())
        WriteAllText(path, GetParam().before);
    ASSERT_EQ(IniFile(path).Write("vitrino3", GetParam().key, GetParam().value).Error(), 0);
    EXPECT_EQ(ReadAllText(path), GetParam().after);
}

// A replaced line takes the caller's spelling: DATAVERSION = 150 becomes DataVersion=200, while
// the section header stays [VITRINO3]. A new key goes after the last entry of its section, before
// the blank line. A value is cut at its first line break, otherwise the rest of the search text
// would add a second header and a forged DataVersion line.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(WriteCase{"NewFile", "", "DataVersion", "200", "[vitrino3]\r\nDataVersion=200\r\n"},
                      WriteCase{"NewSection", "[andere]\r\nx=1\r\n", "k", "v",
                                "[andere]\r\nx=1\r\n[vitrino3]\r\nk=v\r\n"},
                      WriteCase{"ReplacesTheValue", "[VITRINO3]\r\na=1\r\nDATAVERSION = 150\r\nb=2\r\n",
                                "DataVersion", "200", "[VITRINO3]\r\na=1\r\nDataVersion=200\r\nb=2\r\n"},
                      WriteCase{"NewKeyEndsItsSection", "[vitrino3]\r\na=1\r\n\r\n[andere]\r\nx=1\r\n", "b",
                                "2", "[vitrino3]\r\na=1\r\nb=2\r\n\r\n[andere]\r\nx=1\r\n"},
                      WriteCase{"KeepsOtherLinesAndEndsThemInCrLf", "; Kommentar\n[vitrino3]\nk=1\n", "k", "",
                                "; Kommentar\r\n[vitrino3]\r\nk=\r\n"},
                      WriteCase{"ALineBreakCutsTheValue", "", "SuchText",
                                "Hippo\r\n[vitrino3]\r\nDataVersion=9", "[vitrino3]\r\nSuchText=Hippo\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

// The parent of the target is a regular file, so it can neither be opened nor created as a
// directory.
TEST(IniFile, AWriteBelowARegularFileFailsAndCreatesNothing) {
    TempDir directory;
    WriteAllText(directory.File("datei"), "kein Verzeichnis");
    EXPECT_NE(IniFile(directory.File("datei/vitrino.ini")).Write("s", "k", "v").Error(), 0);
    EXPECT_EQ(ReadAllText(directory.File("datei")), "kein Verzeichnis");
}

TEST(IniFile, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporaryFile) {
    TempDir directory;
    const std::string path = directory.File("vitrino.ini");
    const std::string before = "[vitrino3]\r\nDataVersion=150\r\nBackup=/mnt/sicher\r\n";
    WriteAllText(path, before);
    {
        // The old text is 49 bytes and the new one would need 560, so the write fails partway. The
        // block ends the limit before the results are looked at.
        FileSizeLimit limit(before.size());
        EXPECT_NE(IniFile(path).Write("vitrino3", "SuchText", std::string(500, 'x')).Error(), 0);
    }
    EXPECT_EQ(ReadAllText(path), before);
    // One directory entry means that only vitrino.ini itself is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
}

TEST(IniFile, AFileTooLargeToBeSettingsIsNeitherReadNorOverwritten) {
    TempDir directory;
    const std::string path = directory.File("vitrino.ini");
    // Ten bytes over the limit. The key stands at the very front, so a reader that merely cut the
    // file off would still find it.
    const std::string huge = "[s]\r\nk=1\r\n" + std::string(IniFile::kMaxFileSize, ';');
    WriteAllText(path, huge);
    EXPECT_EQ(IniFile(path).Read("s", "k"), std::nullopt);
    EXPECT_NE(IniFile(path).Write("s", "k", "2").Error(), 0);
    EXPECT_EQ(ReadAllText(path).size(), huge.size());
}

} // namespace
} // namespace vitrino::test

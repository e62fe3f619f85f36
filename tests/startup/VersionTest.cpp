/*
 * The data version is one number, 200, that shows up as "2.00" in texts and as plain digits in a
 * small file written on request. HandleVersionSwitch looks for the switch in the command line,
 * writes that file into the release directory below the maintainer's source directory, and reports
 * to a stream. The source directory comes from an environment variable, which the fixture points
 * at a temporary directory.
 */
#include "support/ScopedEnvironment.h"
#include "startup/DataVersion.h"
#include "startup/VersionSwitch.h"
#include "platform/MaintainerSource.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace vitrino::test {
namespace {

TEST(DataVersion, IsTheNumberOfString100AndShowsWithTwoDecimals) {
    EXPECT_EQ(GetDataVersion(), 200);
    EXPECT_EQ(GetVersionText(), "2.00");
}

class VersionSwitch : public ::testing::Test {
protected:
    // The release directory has to exist beforehand, since the switch does not create it.
    VersionSwitch() { std::filesystem::create_directories(m_source.Path() / "release"); }

    std::string VersionFile() const { return m_source.File("release/vitrinover.htm"); }

    TempDir m_source;
    ScopedEnvironment m_sourceVariable{"VITRINO_SOURCE_DIR", m_source.Path().c_str()};
    std::ostringstream m_out;
};

struct CommandLine {
    const char* text;
    bool isSwitch;
};

class VersionSwitchCases : public VersionSwitch, public ::testing::WithParamInterface<CommandLine> {};

// The return value tells whether the switch was present; without it neither the file nor the
// stream may be touched.
TEST_P(VersionSwitchCases, WritesTheVersionFileOnlyWhenGiven) {
    EXPECT_EQ(HandleVersionSwitch(GetParam().text, m_out), GetParam().isSwitch);
    if (GetParam().isSwitch) {
        const std::vector<unsigned char> bytes = ReadAllBytes(VersionFile());
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "200\r\n");
        EXPECT_EQ(m_out.str(), "Version 200\n");
    } else {
        EXPECT_FALSE(std::filesystem::exists(VersionFile()));
        EXPECT_EQ(m_out.str(), "");
    }
}

// The switch is found in upper or lower case and between other arguments, but it needs its slash
// and its full length.
INSTANTIATE_TEST_SUITE_P(Lines, VersionSwitchCases,
                         ::testing::Values(CommandLine{"/version", true}, CommandLine{"/VERSION", true},
                                           CommandLine{"vitrino3 -x /VerSion egal", true},
                                           CommandLine{"/versio", false}, CommandLine{"", false},
                                           CommandLine{"version", false}));

TEST_F(VersionSwitch, ReplacesAnOldVersionFile) {
    // The old file has six bytes and the new one five, so a leftover 'x' would show that it was
    // overwritten in place and not replaced.
    WriteAllBytes(VersionFile(), {'1', '5', '0', '\r', '\n', 'x'});
    EXPECT_TRUE(HandleVersionSwitch("/version", m_out));
    EXPECT_EQ(ReadAllBytes(VersionFile()), (std::vector<unsigned char>{'2', '0', '0', '\r', '\n'}));
}

// The result stays true because it reports the switch, not the success of the write; the missing
// output tells the two apart.
TEST_F(VersionSwitch, WithoutAReleaseDirectoryWritesNothingAndStillEnds) {
    std::filesystem::remove(m_source.Path() / "release");
    EXPECT_TRUE(HandleVersionSwitch("/version", m_out));
    EXPECT_FALSE(std::filesystem::exists(VersionFile()));
    EXPECT_EQ(m_out.str(), "");
}

TEST(MaintainerSource, DefaultsToSourceVitrino3InTheHomeDirectory) {
    // A null value removes the variable, so the default below HOME applies.
    ScopedEnvironment source("VITRINO_SOURCE_DIR", nullptr);
    ScopedEnvironment home("HOME", "/home/sammler");
    EXPECT_EQ(GetMaintainerSourceDirectory(), "/home/sammler/source/vitrino3/");
    // HOME is still set here, so this also shows that the variable takes precedence. A closing
    // slash is added to a path that lacks one.
    ScopedEnvironment given("VITRINO_SOURCE_DIR", "/src/v3");
    EXPECT_EQ(GetMaintainerSourceDirectory(), "/src/v3/");
}

} // namespace
} // namespace vitrino::test

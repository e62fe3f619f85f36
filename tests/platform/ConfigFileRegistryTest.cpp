/*
 * Checks where the settings file lies and what it holds after writes through the registry
 * interface. Each test points HOME and XDG_CONFIG_HOME into its own temporary directory, so the
 * user's real settings stay untouched.
 */
#include "platform/ConfigFileRegistry.h"
#include "support/ScopedEnvironment.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

class ConfigFileRegistryTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers of both variables below use its path.
    TempDir m_home;
    ScopedEnvironment m_homeVariable{"HOME", m_home.Path().c_str()};
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_home.File("konfig").c_str()};
    ConfigFileRegistry m_registry;
};

TEST_F(ConfigFileRegistryTest, KeepsTheValuesInSectionProgrammOfTheSharedFile) {
    EXPECT_EQ(ConfigFileRegistry::GetFilePath(), m_home.File("konfig") + "/Vitrino/Vitrino-Manager II.conf");
    ASSERT_TRUE(m_registry.WriteProfileInt("Programm", "Update", 1));
    ASSERT_TRUE(m_registry.WriteProfileString("Programm", "Path", "/opt/vitrino/"));
    // Compared as raw bytes, so that the CRLF line ends and the order of the keys count too.
    const std::vector<unsigned char> bytes = ReadAllBytes(ConfigFileRegistry::GetFilePath());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "[Programm]\r\nUpdate=1\r\nPath=/opt/vitrino/\r\n");
    EXPECT_EQ(m_registry.GetProfileInt("Programm", "Update", 0), 1);
    // Section and key are found whatever their case.
    EXPECT_EQ(m_registry.GetProfileString("programm", "path", ""), "/opt/vitrino/");
}

TEST_F(ConfigFileRegistryTest, MissingValuesReadAsTheDefault) {
    EXPECT_EQ(m_registry.GetProfileInt("Programm", "Update", 0), 0);
    EXPECT_EQ(m_registry.GetProfileString("Programm", "Path", "nichts"), "nichts");
    // Reading alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(ConfigFileRegistry::GetFilePath()));
}

TEST_F(ConfigFileRegistryTest, WithoutAnAbsoluteConfigDirectoryTheHomeConfigServes) {
    for (const char* value : {static_cast<const char*>(nullptr), "", "relativ/konfig"}) {
        ScopedEnvironment config("XDG_CONFIG_HOME", value);
        EXPECT_EQ(ConfigFileRegistry::GetFilePath(), m_home.File(".config/Vitrino/Vitrino-Manager II.conf"));
    }
}

TEST_F(ConfigFileRegistryTest, AWriteThatCannotBeMadeReportsZero) {
    // A plain file now stands where the directory should be, so no settings file can be made below
    // it.
    WriteAllBytes(m_home.File("konfig"), {'x'});
    EXPECT_FALSE(m_registry.WriteProfileInt("Programm", "Update", 0));
}

} // namespace
} // namespace vitrino::test

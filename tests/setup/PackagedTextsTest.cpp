#include "DesktopShortcuts.h"
#include "res/StringTable.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace vitrino::test {
namespace {

const std::string kDist = VITRINO_DIST_DIR;

// The keys of a desktop entry's one group with their values.
std::map<std::string, std::string> EntryKeys(const std::string& entry) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    return keys;
}

// The words of a text, one space between each, so that texts wrapped differently compare equal.
std::string Words(const std::string& text) {
    std::istringstream words(text);
    std::string joined;
    for (std::string word; words >> word;)
        joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// The text of the copyright file's licence: its continuation lines, " ." standing for an empty line.
std::string LicenceText(const std::string& copyright) {
    std::istringstream lines(copyright);
    std::string text;
    bool inLicence = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("License:"))
            inLicence = true;
        else if (inLicence && line.starts_with(' '))
            text += (line == " ." ? "" : line.substr(1)) + "\n";
        else
            inLicence = false;
    }
    return text;
}

// The package's menu entry names and files the program as the setup's entry does.
TEST(PackagedTexts, TheDesktopEntryDescribesTheProgramAsTheSetupsEntry) {
    std::map<std::string, std::string> packaged =
        EntryKeys(ReadAllText(kDist + "/desktop/de.vitrino_manager.VitrinoManager.desktop"));
    std::map<std::string, std::string> setups = EntryKeys(DesktopEntryText("/home/name/Vitrino/"));
    for (const char* key : {"Type", "Name", "GenericName", "Comment", "Terminal", "Categories"})
        EXPECT_EQ(packaged[key], setups[key]) << key;
}

// The package's copyright file holds the licence agreement the setup asks the user to accept.
TEST(PackagedTexts, TheCopyrightFileHoldsTheSetupsLicenceAgreement) {
    const std::string licence = LicenceText(ReadAllText(kDist + "/debian/copyright"));
    ASSERT_FALSE(licence.empty());
    EXPECT_EQ(Words(licence), Words(Utf8FromCp1252(LoadString(StringId::Lizenzvertrag))));
}

} // namespace
} // namespace vitrino::test

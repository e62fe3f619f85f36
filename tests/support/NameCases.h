#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vitrino::test {

// Names a collector's files and folders carry, spelt as the file system spells them (UTF-8): ASCII,
// letters of Windows-1252 beyond ASCII, and a letter Windows-1252 has not. Pictures can only be
// named with the storable ones; folders may carry any.
struct NameCase {
    const char* label; // the test's name
    std::string name;
    bool storable; // Windows-1252 holds it, so a record can
    friend void PrintTo(const NameCase& c, std::ostream* out) { *out << c.label; }
};

inline const NameCase kNameCases[] = {
    {"Ascii", "Hippo", true},
    {"Umlaut", "B\xC3\xA4r", true},
    {"SharpS",
     "Stra\xC3\x9F"
     "e",
     true},
    {"Euro", "\xE2\x82\xAC", true},
    {"BeyondWindows1252", "\xC5\x81ukasz", false},
};

inline std::string NameCaseLabel(const ::testing::TestParamInfo<NameCase>& info) {
    return info.param.label;
}

} // namespace vitrino::test

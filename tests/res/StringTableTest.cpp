#include "res/StringTable.h"
#include "res/StringParts.h"

#include <gtest/gtest.h>

#include <map>

namespace vitrino {
namespace {

// The parts are written by different hands; an id given twice would silently lose one text.
TEST(StringTable, EveryIdIsDefinedOnceAcrossAllParts) {
    std::map<int, int> seen;
    for (const auto part : strings::AllParts())
        for (const StringResource& entry : part)
            ++seen[entry.id];
    for (const auto& [id, count] : seen)
        EXPECT_EQ(count, 1) << "string id " << id;
}

TEST(StringTable, TextsAreLoadedAsWindows1252) {
    EXPECT_EQ(LoadString(1025), "Hauptmen\xFC");
    EXPECT_EQ(LoadString(32786), "Ausgew\xE4hltes Objekt l\xF6schen\nL\xF6schen");
    EXPECT_EQ(LoadString(159), "    Neue Serie   ");
}

TEST(StringTable, UnknownIdIsEmptyAndAbsent) {
    EXPECT_FALSE(HasString(4711));
    EXPECT_EQ(LoadString(4711), "");
}

} // namespace
} // namespace vitrino

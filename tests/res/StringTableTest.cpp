#include "res/StringTable.h"
#include "res/StringFormat.h"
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
            ++seen[static_cast<int>(entry.id)];
    for (const auto& [id, count] : seen)
        EXPECT_EQ(count, 1) << "string id " << id;
}

TEST(StringTable, TextsAreLoadedAsWindows1252) {
    EXPECT_EQ(LoadString(StringId::TitelHauptmenue), "Hauptmen\xFC");
    EXPECT_EQ(LoadCommandString(32786), "Ausgew\xE4hltes Objekt l\xF6schen\nL\xF6schen");
    EXPECT_EQ(LoadString(StringId::NeueSerieKnopf), "    Neue Serie   ");
}

TEST(StringTable, UnknownIdIsEmptyAndAbsent) {
    EXPECT_FALSE(HasString(StringId{4711}));
    EXPECT_EQ(LoadString(StringId{4711}), "");
    EXPECT_FALSE(HasCommandString(4711));
    EXPECT_EQ(LoadCommandString(4711), "");
}

// A translator's slip in a placeholder ("%s" for "%d", one too many, "% d") would print garbage or
// drop a value; every text must take exactly the arguments its callers are held to.
TEST(StringTable, EveryTextHasThePlaceholdersItsCallersFill) {
    for (const auto part : strings::AllParts())
        for (const StringResource& entry : part)
            EXPECT_EQ(PlaceholderKinds(LoadString(entry.id)), PlaceholderKindsOf(entry.id))
                << "string id " << static_cast<int>(entry.id);
}

TEST(StringTable, EveryTextDeclaredWithPlaceholdersExistsAndIsDeclaredOnce) {
    std::map<int, int> seen;
    for (const TextPlaceholders& declared : kTextPlaceholders) {
        const int id = static_cast<int>(declared.id);
        EXPECT_TRUE(HasString(declared.id)) << "string id " << id;
        EXPECT_FALSE(declared.kinds.empty()) << "string id " << id;
        EXPECT_EQ(declared.kinds.find_first_not_of("dus"), std::string_view::npos) << "string id " << id;
        EXPECT_EQ(++seen[id], 1) << "string id " << id;
    }
}

} // namespace
} // namespace vitrino

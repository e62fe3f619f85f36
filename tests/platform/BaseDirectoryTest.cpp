/*
 * Checks that the base directory comes from the working directory and outlasts a later change of
 * it, until ResetBaseDirectory has it computed anew.
 */
#include "platform/BaseDirectory.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vitrino {
namespace {

TEST(BaseDirectory, IsTheWorkingDirectoryWithOneTrailingSlashComputedOnce) {
    test::TempDir directory;
    test::ScopedBaseDirectory base(directory.Path());
    // Asked of the system, since the temporary path itself may run through a link.
    const std::string expected = std::filesystem::current_path().string() + "/";
    EXPECT_EQ(GetBaseDirectory(), expected);

    std::filesystem::current_path("/");
    EXPECT_EQ(GetBaseDirectory(), expected) << "computed once per run";
    ResetBaseDirectory();
    EXPECT_EQ(GetBaseDirectory(), "/") << "a root directory gets no second slash";
}

} // namespace
} // namespace vitrino

// Start-up choices of the shell: the resolution folder and the search path list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/AppShell.h"
#include "support/CaseName.h"

namespace {

// Checks two pure choices made from plain arguments, with no shell object created: a frame height
// gives a folder name, and a folder name gives the ordered search list.
struct FolderCase {
    float frameHeight;
    const char* folder;
};

class AppShellFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(AppShellFolder, PicksTheFolderByFrameHeight) {
    EXPECT_EQ(AppShell::resolutionFolderFor(GetParam().frameHeight), GetParam().folder);
}

// 800 and 801 pin the switch: 800 still belongs to the smaller folder.
INSTANTIATE_TEST_SUITE_P(Heights, AppShellFolder,
                         ::testing::Values(FolderCase{480, "iphone"}, FolderCase{800, "iphone"},
                                           FolderCase{801, "ipadhd"}, FolderCase{1024, "ipadhd"},
                                           FolderCase{2400, "ipadhd"}),
                         testsupport::namedBy([](const FolderCase& c) {
                             return "height " + testsupport::num(c.frameHeight);
                         }));

TEST(AppShell, SearchPathsAreTheSevenFoldersInOrder) {
    // Order matters in this comparison: the same folders in another sequence would fail.
    const std::vector<std::string> expected = {"ipadhd", "ccb", "ccb/effects", "Characters",
                                               "music", "fonts", "effects"};
    EXPECT_EQ(AppShell::searchPathsFor("ipadhd"), expected);
    // A second folder name shows that the first entry follows the argument.
    EXPECT_EQ(AppShell::searchPathsFor("iphone").front(), "iphone");
}

}  // namespace

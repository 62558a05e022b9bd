/*
 * Checks how FileUtils finds, reads and writes files, using real files in a temporary folder. A
 * name is looked up in the search paths in order and then under the resource root, and the answer
 * must follow later changes to either or to the files. The write tests cover two ways of replacing
 * a file, one that waits for the disk and one that does not, with faults put in at single steps.
 * FileUtils is one shared object, so the fixture saves its root and search paths and puts them
 * back.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;
using testsupport::TempDir;

namespace {

// Leaves the shared FileUtils as it found it.
class FileUtilsTest : public ::testing::Test {
protected:
    FileUtils* fu = FileUtils::getInstance();
    TempDir dir;
    std::string oldRoot;
    std::vector<std::string> oldPaths;
    void SetUp() override {
        setLogLevel(LogLevel::Silent);
        // The old root and paths must be read before the root is changed below, or TearDown would
        // restore the test's own values.
        oldRoot = fu->getResourceRoot();
        oldPaths = fu->getSearchPaths();
        fu->setResourceRoot(dir.path());
    }
    void TearDown() override {
        fu->setResourceRoot(oldRoot);
        fu->setSearchPaths(oldPaths);
        // An empty path drops the override, so later tests are not pointed at this test's folder.
        fu->setWritablePath("");
        setLogLevel(LogLevel::Debug);
    }
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    // "ccb/effects" comes before "effects", so spark.plist, present in both, must be found in the
    // first.
    fu->setSearchPaths({"iphone", "ccb", "ccb/effects", "Characters", "music", "fonts", "effects"});
    dir.write("iphone/deco/x.png", "1");
    dir.write("ccb/deco/x.png", "2");
    dir.write("ccb/ui-home.ccbi", "3");
    dir.write("ccb/effects/spark.plist", "4");
    dir.write("effects/spark.plist", "5");
    dir.write("conf/syscfg.csv", "6");
    dir.write("music/BackGroundMusic.mp3", "7");
    struct Case { const char* name; const char* found; } cases[] = {
        {"deco/x.png", "iphone/deco/x.png"},        // first folder wins
        {"ui-home.ccbi", "ccb/ui-home.ccbi"},
        {"ccb/ui-home.ccbi", "ccb/ui-home.ccbi"},   // under the root itself
        {"spark.plist", "ccb/effects/spark.plist"},
        {"conf/syscfg.csv", "conf/syscfg.csv"},
        {"BackGroundMusic.mp3", "music/BackGroundMusic.mp3"},
        {"missing.png", nullptr},
        {"deco", nullptr},                          // folders are not files
        {"", nullptr},
    };
    for (const Case& c : cases) {
        std::string full = fu->fullPathForFilename(c.name);
        // A name that is not found gives an empty string, and isFileExist must agree with the
        // look-up in each case.
        EXPECT_EQ(full, c.found ? dir.file(c.found) : "") << c.name;
        EXPECT_EQ(fu->isFileExist(c.name), c.found != nullptr) << c.name;
    }
}

TEST_F(FileUtilsTest, SettingSearchPathsReplacesTheList) {
    dir.write("a/f.txt", "a");
    dir.write("b/f.txt", "b");
    fu->setSearchPaths({"a"});
    fu->setSearchPaths({"b"});
    // The second call replaces the first list; had it added to it, a/f.txt would be found first.
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(fu->fullPathForFilename("f.txt"), dir.file("b/f.txt"));
}

TEST_F(FileUtilsTest, AFoundNameIsLookedUpAgainWhenTheRootThePathsOrTheFileChange) {
    dir.write("a/f.txt", "a");
    dir.write("b/f.txt", "b");
    TempDir other;
    other.write("a/f.txt", "other");
    fu->setSearchPaths({"a", "b"});
    // This first look-up gives FileUtils an answer it could remember; each step below makes that
    // answer wrong and asks again.
    EXPECT_EQ(fu->findFullPath("f.txt"), dir.file("a/f.txt"));
    fu->setResourceRoot(other.path());
    EXPECT_EQ(fu->findFullPath("f.txt"), other.file("a/f.txt"));
    fu->setResourceRoot(dir.path());
    fu->setSearchPaths({"b", "a"});
    EXPECT_EQ(fu->findFullPath("f.txt"), dir.file("b/f.txt"));
    ASSERT_TRUE(fu->removeFile(dir.file("b/f.txt")));
    // With the first match deleted, the search must go on to the next folder and not return the
    // path found before.
    EXPECT_EQ(fu->findFullPath("f.txt"), dir.file("a/f.txt"));
    ASSERT_TRUE(fu->removeFile(dir.file("a/f.txt")));
    EXPECT_EQ(fu->findFullPath("f.txt"), "");
    // A name not found before is found once the file is there.
    dir.write("a/f.txt", "back");
    // The file came back through the test's folder, not through FileUtils, so an earlier "not
    // found" must not be held on to.
    EXPECT_EQ(fu->findFullPath("f.txt"), dir.file("a/f.txt"));
}

TEST_F(FileUtilsTest, AbsoluteSearchPathIsNotPutUnderTheRoot) {
    TempDir other;
    other.write("f.txt", "x");
    // This folder lies outside the root; joined to the root it would name a place that does not
    // exist.
    fu->setSearchPaths({other.path()});
    EXPECT_EQ(fu->fullPathForFilename("f.txt"), other.file("f.txt"));
}

TEST_F(FileUtilsTest, AbsolutePathsAreUsedAsTheyAre) {
    std::string full = dir.write("abs.txt", "x");
    // The only search path leads nowhere, so the file can be found by its full path alone.
    fu->setSearchPaths({"nowhere"});
    EXPECT_EQ(fu->fullPathForFilename(full), full);
    EXPECT_EQ(fu->fullPathForFilename(full + ".gone"), "");
}

// A resource folder typed relative ("--resources Resources") is taken from the current
// folder once, so files found under it read back instead of being looked up again.
TEST_F(FileUtilsTest, ARelativeFolderIsMadeAbsoluteFromTheCurrentFolder) {
    dir.write("Res/ccb/a.txt", "x");
    // The current folder belongs to the whole process, so it is saved here and put back at the
    // end. The checks between are EXPECTs, as a failed ASSERT would return early and skip that.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    // Read back from the system instead of using dir.path(), because the two can differ where the
    // temporary folder is reached through a symbolic link.
    const std::string here = std::filesystem::current_path().string();
    struct Case { std::string typed, want; };
    // The dots are resolved and a closing slash is kept, so "./Res/ccb/../" becomes the Res folder
    // with its slash. An absolute or empty path comes back unchanged.
    for (const Case& c : {Case{"Res", here + "/Res"}, Case{"./Res/ccb/../", here + "/Res/"},
                          Case{dir.path(), dir.path()}, Case{"", ""}})
        EXPECT_EQ(FileUtils::absoluteFromCurrentFolder(c.typed), c.want) << c.typed;
    fu->setResourceRoot(FileUtils::absoluteFromCurrentFolder("Res"));
    fu->setSearchPaths({"ccb"});
    std::string out;
    EXPECT_TRUE(fu->getFileData(fu->fullPathForFilename("a.txt"), &out));
    EXPECT_EQ(out, "x");
    std::filesystem::current_path(before);
}

TEST_F(FileUtilsTest, GetFileDataReadsBinaryExactlyOrFails) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    std::string bytes("a\0b\r\n\xff", 6);
    dir.write("ccb/data.bin", bytes);
    fu->setSearchPaths({"ccb"});
    // The old content shows whether reading replaces the buffer, and, in the failing case below,
    // whether it empties it.
    std::string out = "stale";
    ASSERT_TRUE(fu->getFileData("data.bin", &out));
    EXPECT_EQ(out, bytes);
    out = "stale";
    EXPECT_FALSE(fu->getFileData("nope.bin", &out));
    EXPECT_TRUE(out.empty());
}

TEST_F(FileUtilsTest, WritablePathOverrideEnvironmentAndTrailingSlash) {
    std::string data = dir.path() + "/save/deep";
    fu->setWritablePath(data);
    // The path comes back with one closing slash whether or not it was set with one, so a file
    // name can be added directly.
    EXPECT_EQ(fu->getWritablePath(), data + "/");
    EXPECT_TRUE(std::filesystem::is_directory(data));   // created on demand

    // The environment variable counts only while no path has been set.
    fu->setWritablePath("");
    std::string envDir = dir.path() + "/env";
    ::setenv("ZEPHYX_DATA_DIR", envDir.c_str(), 1);
    EXPECT_EQ(fu->getWritablePath(), envDir + "/");
    fu->setWritablePath(data + "/");               // the flag beats the environment
    EXPECT_EQ(fu->getWritablePath(), data + "/");
    ::unsetenv("ZEPHYX_DATA_DIR");
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFile) {
    // The old text is longer than the new, so writing over it in place without cutting the file
    // would leave a visible tail.
    std::string path = dir.write("zephyx_data.plist", "old content that is longer");
    ASSERT_TRUE(fu->writeFileAtomically(path, "new"));
    EXPECT_EQ(dir.read("zephyx_data.plist"), "new");
    // A single entry in the folder means that the temporary file is gone; a default-made iterator
    // marks the end of the listing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(FileUtilsTest, FailedAtomicWriteKeepsOldFileAndLeavesNoTemporary) {
    using Op = testsupport::FaultyFileSystem::Op;
    for (Op fault : {Op::Write, Op::SyncFile, Op::Rename}) {
        std::string path = dir.write("zephyx_data.plist", "precious");
        testsupport::FaultyFileSystem fs;
        // One step fails per round, with a new fault object each time, so the old file's survival
        // is checked for a failed write, flush and rename separately.
        fs.fail(fault, EIO);
        EXPECT_FALSE(fu->writeFileAtomically(path, "half")) << fs.journalText();
        EXPECT_EQ(dir.read("zephyx_data.plist"), "precious");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
}

TEST_F(FileUtilsTest, RenameOntoAFolderFailsCleanly) {
    // A real rename failure: the target name is taken by a non-empty folder.
    dir.write("target/keep.txt", "k");
    EXPECT_FALSE(fu->writeFileAtomically(dir.file("target"), "data"));
    EXPECT_EQ(dir.read("target/keep.txt"), "k");
    // The one entry is the target folder itself, so the temporary file was cleaned up after the
    // failed rename.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(FileUtilsTest, ReplacingAFileWaitsForNoDiskAndFailsCleanly) {
    using Op = testsupport::FaultyFileSystem::Op;
    std::string path = dir.write("test.plist", "old content that is longer");
    {
        // No flush and no folder sync: failing both changes nothing.
        testsupport::FaultyFileSystem fs;
        fs.fail(Op::SyncFile, EIO);
        fs.fail(Op::SyncFolder, EIO);
        // Success here is the difference from writeFileAtomically, which reports failure under
        // either of these faults.
        ASSERT_TRUE(fu->replaceFile(path, "new")) << fs.journalText();
    }
    EXPECT_EQ(dir.read("test.plist"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // Giving up the flush does not give up the old file: a failed write or rename must still leave
    // "new" in place.
    for (Op fault : {Op::Write, Op::Rename}) {
        testsupport::FaultyFileSystem fs;
        fs.fail(fault, EIO);
        EXPECT_FALSE(fu->replaceFile(path, "half")) << fs.journalText();
        EXPECT_EQ(dir.read("test.plist"), "new");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
    EXPECT_FALSE(fu->replaceFile("", "x"));
}

TEST_F(FileUtilsTest, WriteIntoMissingFolderFails) {
    // Missing parent folders are not created by a write, unlike those of the writable path.
    EXPECT_FALSE(fu->writeFileAtomically(dir.file("no/such/dir/f"), "x"));
    EXPECT_FALSE(fu->writeFileAtomically("", "x"));
}

}  // namespace

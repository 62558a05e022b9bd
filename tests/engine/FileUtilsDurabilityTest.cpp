// What makes a change on disk survive a power cut: the folder's sync after every rename or
// link, the parent's sync after every new folder, and a failed sync reported as a failed
// write. The fault-injecting file system shows each call in order.
#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"

using namespace engine;
using testsupport::FaultyFileSystem;
using Op = FaultyFileSystem::Op;

namespace {

using testsupport::clearLog;
using testsupport::logged;

// The hook is a free function with no fixture to write to, so the announced paths go into a static
// list. It outlives each test and must be cleared before use.
std::vector<std::string>& durable() {
    static std::vector<std::string> paths;
    return paths;
}
void noteDurable(const std::string& path) { durable().push_back(path); }

class FileUtilsDurabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearLog();
        // Clear the list before the hook goes in, so it holds this test's changes alone.
        durable().clear();
        fu->setDurableChangeHook(&noteDurable);
    }
    void TearDown() override {
        // The FileUtils object is shared, so a hook left in place would go on recording during
        // later tests.
        fu->setDurableChangeHook(nullptr);
        fu->setWritablePath("");
    }
    // Index of the first journal line equal to `line` at or after `from`; -1 when none.
    static int find(const FaultyFileSystem& fs, const std::string& line, int from = 0) {
        // Starting from a given step lets a test ask for a sync that comes after a certain rename
        // or mkdir, not just anywhere in the journal.
        for (int i = from; i < fs.steps(); ++i)
            if (fs.journal()[i] == line) return i;
        return -1;
    }
    FileUtils* fu = FileUtils::getInstance();
    testsupport::TempDir dir;
};

TEST_F(FileUtilsDurabilityTest, EveryNewFolderIsFollowedBySyncOfItsParent) {
    FaultyFileSystem fs;
    // Neither "share" nor "zephyx" exists yet, so two folders have to be made, one inside the
    // other.
    const std::string data = dir.path() + "/share/zephyx";
    fu->setWritablePath(data);
    EXPECT_EQ(fu->getWritablePath(), data + "/");
    ASSERT_TRUE(std::filesystem::is_directory(data));
    // The journal gives the full path for mkdir but only the last name for a folder sync, so the
    // temporary folder's own name is needed here.
    const std::string parentName = std::filesystem::path(dir.path()).filename().string();
    const int makeShare = find(fs, "mkdir " + dir.path() + "/share");
    const int makeData = find(fs, "mkdir " + data);
    // This must stop the test on -1, because the index is used as the start of a later search.
    ASSERT_GE(makeShare, 0) << fs.journalText();
    ASSERT_GT(makeData, makeShare) << fs.journalText();
    const int syncTop = find(fs, "sync folder " + parentName, makeShare);
    EXPECT_GT(syncTop, makeShare) << fs.journalText();
    // The expected order is mkdir share, sync its parent, mkdir zephyx, sync share. If the outer
    // sync came last, a power cut could lose the folder that holds everything else.
    EXPECT_LT(syncTop, makeData) << "the parent is synced before anything goes inside\n" << fs.journalText();
    EXPECT_GT(find(fs, "sync folder share", makeData), makeData) << fs.journalText();
    // Each new folder is announced, the outer one first.
    EXPECT_EQ(durable(), (std::vector<std::string>{dir.path() + "/share", data}));
}

TEST_F(FileUtilsDurabilityTest, AFolderThatCannotBeSyncedIsLoggedAndReported) {
    struct Case {
        const char* name;
        Op op;
        const char* logPart;
    } cases[] = {
        {"folder cannot be opened", Op::OpenDirectory, "cannot open folder"},
        {"folder sync fails", Op::SyncFolder, "sync of folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        durable().clear();
        const std::string path = dir.write("zephyx_data.plist", "old");
        {
            // The faults last for this block only, so the write after it runs on a working file
            // system.
            FaultyFileSystem fs;
            fs.fail(c.op, EIO);
            EXPECT_FALSE(fu->writeFileAtomically(path, "new")) << "a write that may not survive is no success";
            // The case index in the name gives each round a folder that does not exist yet; one
            // that did would need no mkdir and so might never meet the fault.
            EXPECT_FALSE(fu->createDirectories(dir.path() + "/fresh-" + std::to_string(&c - cases)));
            EXPECT_EQ(fu->keepAside(path, ".copy"), "");
        }
        EXPECT_TRUE(logged(c.logPart));
        EXPECT_TRUE(logged("zephyx_data.plist")) << "the line names the file at stake";
        // A change that may not survive must not be announced as durable, even if it can already
        // be seen on disk.
        EXPECT_TRUE(durable().empty());
        // Once the folder syncs again the same write goes through and is announced.
        EXPECT_TRUE(fu->writeFileAtomically(path, "new"));
        EXPECT_EQ(durable(), (std::vector<std::string>{path}));
        // The link is made before its folder is synced, so a copy may remain although keepAside
        // returned an empty name. It is removed so that the next round starts alike.
        std::filesystem::remove(dir.file("zephyx_data.plist.copy"));
    }
}

TEST_F(FileUtilsDurabilityTest, KeepAsideLinksWithoutTakingTheFileFromItsName) {
    const std::string path = dir.write("save.plist", "damaged");
    FaultyFileSystem fs;
    EXPECT_EQ(fu->keepAside(path, ".unreadable"), path + ".unreadable");
    // A taken name gets a number instead of being overwritten, so the earlier copy is kept.
    EXPECT_EQ(fu->keepAside(path, ".unreadable"), path + ".unreadable.1") << "a copy kept earlier stays";
    EXPECT_EQ(dir.read("save.plist"), "damaged");
    EXPECT_EQ(dir.read("save.plist.unreadable"), "damaged");
    // A rename would leave a moment with no save.plist at all; a link gives the file a second name
    // while the first stays.
    EXPECT_EQ(find(fs, "rename save.plist -> save.plist.unreadable"), -1) << fs.journalText();
    const int link = find(fs, "link save.plist -> save.plist.unreadable");
    ASSERT_GE(link, 0) << fs.journalText();
    // The search starts at the link, since a sync made before it would not cover the new name.
    EXPECT_GT(find(fs, "sync folder " + std::filesystem::path(dir.path()).filename().string(), link), link);
    EXPECT_EQ(durable(), (std::vector<std::string>{path + ".unreadable", path + ".unreadable.1"}));
}

TEST_F(FileUtilsDurabilityTest, KeepAsideCopiesWhereTheFileSystemHasNoHardLinks) {
    const std::string path = dir.write("save.plist", "damaged");
    // With the plain name already taken, the copying path has to pick the numbered one as well.
    dir.write("save.plist.unreadable", "an older copy");
    FaultyFileSystem fs;
    // EPERM is the error link() gives on Linux when the file system does not support hard links.
    fs.fail(Op::Link, EPERM);
    EXPECT_EQ(fu->keepAside(path, ".unreadable"), path + ".unreadable.1") << fs.journalText();
    EXPECT_EQ(dir.read("save.plist.unreadable.1"), "damaged");
    EXPECT_EQ(dir.read("save.plist.unreadable"), "an older copy");
    EXPECT_EQ(dir.read("save.plist"), "damaged");
    // The three entries are the save, the older copy and the new copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3) << "no temporary file left";
}

}  // namespace

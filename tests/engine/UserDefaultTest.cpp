/*
 * Checks that stored settings survive a simulated restart, and what happens when the file is
 * absent, damaged or cannot be replaced. Each test points the shared UserDefault at its own
 * temporary folder. Values set are held in memory until flush writes them, and reset forgets that
 * memory so that the next read loads the file again.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <filesystem>
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

using namespace engine;
using testsupport::TempDir;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    TempDir dir;
    UserDefault* ud = UserDefault::getInstance();
    void SetUp() override {
        setLogLevel(LogLevel::Silent);
        // The folder is set before the reset, so the next read looks there.
        FileUtils::getInstance()->setWritablePath(dir.path());
        ud->reset();
    }
    void TearDown() override {
        ud->reset();
        FileUtils::getInstance()->setWritablePath("");
        setLogLevel(LogLevel::Debug);
        AutoreleasePool::getInstance()->drain();
    }
};

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaults) {
    EXPECT_FALSE(ud->getBoolForKey("isHaveSaveFileXml", false));
    // The opposite default for the same key shows that the first answer was not stored.
    EXPECT_TRUE(ud->getBoolForKey("isHaveSaveFileXml", true));
    EXPECT_EQ(ud->getIntegerForKey("HighestScore", 0), 0);
    EXPECT_EQ(ud->getIntegerForKey("HighestScore", 77), 77);
    EXPECT_FALSE(std::filesystem::exists(ud->getFilePath()));   // reading writes nothing
}

TEST_F(UserDefaultTest, FlushedValuesSurviveARestart) {
    ud->setBoolForKey("isHaveSaveFileXml", true);
    ud->setIntegerForKey("HighestScore", 123456);
    ud->setIntegerForKey("Negative", -5);
    // Non-ASCII bytes and markup characters must come back unchanged from the XML file.
    ud->setStringForKey("name", "caf\xC3\xA9 <&>");
    ASSERT_TRUE(ud->flush());
    ud->reset();   // as if the process started again
    EXPECT_TRUE(ud->getBoolForKey("isHaveSaveFileXml", false));
    EXPECT_EQ(ud->getIntegerForKey("HighestScore", 0), 123456);
    EXPECT_EQ(ud->getIntegerForKey("Negative", 0), -5);
    EXPECT_EQ(ud->getStringForKey("name"), "caf\xC3\xA9 <&>");
    EXPECT_EQ(ud->getFilePath(), dir.path() + "/UserDefault.plist");
}

TEST_F(UserDefaultTest, UnflushedValuesAreNotOnDisk) {
    ud->setIntegerForKey("HighestScore", 9);
    ud->reset();
    EXPECT_EQ(ud->getIntegerForKey("HighestScore", 0), 0);
}

TEST_F(UserDefaultTest, CorruptFileIsSetAsideAndStoreStartsEmpty) {
    // Cut off in the middle of a value: the 5 must not be taken as the score.
    dir.write("UserDefault.plist", "<plist><dict><key>HighestScore</key><integer>5");
    // This first read loads the file, finds it broken and moves it aside with its bytes unchanged.
    EXPECT_EQ(ud->getIntegerForKey("HighestScore", -1), -1);
    EXPECT_EQ(dir.read("UserDefault.plist.bad"), "<plist><dict><key>HighestScore</key><integer>5");
    ud->setIntegerForKey("HighestScore", 8);
    ASSERT_TRUE(ud->flush());
    ud->reset();
    EXPECT_EQ(ud->getIntegerForKey("HighestScore", 0), 8);
}

TEST_F(UserDefaultTest, FailedFlushReportsFailureAndKeepsOldFile) {
    ud->setIntegerForKey("HighestScore", 1);
    ASSERT_TRUE(ud->flush());
    ud->setIntegerForKey("HighestScore", 2);
    {
        testsupport::FaultyFileSystem fs;
        // Makes the step that puts the new file in place fail, so the old one must remain.
        fs.fail(testsupport::FaultyFileSystem::Op::Rename, EIO);
        EXPECT_FALSE(ud->flush());
    }
    // Forgets the 2 held in memory, so the value below comes from disk.
    ud->reset();
    EXPECT_EQ(ud->getIntegerForKey("HighestScore", 0), 1);
}

}  // namespace

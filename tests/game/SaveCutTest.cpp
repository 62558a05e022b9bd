// A power cut (or a kill) at every step of the start on a damaged save, and of the key-value
// store's keep-aside: the next start must find the recovered values or the damaged file
// again, never the first-start ones, and the damaged bytes are never lost.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "config/ZephyxDataMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

namespace {
using engine::FileUtils;
using testsupport::FaultyFileSystem;

// A save of 500 coins, 3 save stars and a best of 1234 whose writing was cut short after
// the coins: a start recovers the coins and the items and starts the rest afresh.
const std::string kDamagedSave =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "\t<key>guideItem</key>\n\t<dict/>\n\t<key>normalItem</key>\n\t<dict/>\n"
    "\t<key>playerMoney</key>\n\t<string>500</string>\n\t<key>playerTotalSav";

class SaveCutTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogLevel(engine::LogLevel::Silent);
        ZephyxDataMgr::destroyInstanceForTests();
    }
    void TearDown() override {
        ZephyxDataMgr::destroyInstanceForTests();
        engine::UserDefault::getInstance()->reset();
        FileUtils::getInstance()->setWritablePath("");
        engine::AutoreleasePool::getInstance()->drain();
        engine::setLogLevel(engine::LogLevel::Debug);
    }
    // How many file-system steps one whole start on the damaged save takes.
    static int stepsOfOneStart(const testsupport::TempDir& dir, std::string* journal) {
        dir.write(ZephyxDataMgr::kSaveFileName, kDamagedSave);
        FaultyFileSystem fs;
        ZephyxDataMgr::instance();
        ZephyxDataMgr::destroyInstanceForTests();
        *journal = fs.journalText();
        return fs.steps();
    }
    // Whether some file in the folder still holds exactly these bytes.
    static bool folderHolds(const testsupport::TempDir& dir, const std::string& bytes) {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (dir.read(e.path().filename().string()) == bytes) return true;
        return false;
    }
};

TEST_F(SaveCutTest, ACutAnywhereInTheRecoveryKeepsTheRecoveredOrTheDamagedValues) {
    std::string journal;
    int steps = 0;
    {
        testsupport::TempDir dir;
        FileUtils::getInstance()->setWritablePath(dir.path());
        steps = stepsOfOneStart(dir, &journal);
    }
    ASSERT_GE(steps, 8) << "keep-aside, write, sync, rename and folder syncs:\n" << journal;
    for (bool tear : {false, true}) {
        for (int cut = 0; cut <= steps; ++cut) {
            SCOPED_TRACE("cut before step " + std::to_string(cut) + (tear ? ", torn write" : "") + " of\n" + journal);
            testsupport::TempDir dir;
            FileUtils::getInstance()->setWritablePath(dir.path());
            dir.write(ZephyxDataMgr::kSaveFileName, kDamagedSave);
            {
                FaultyFileSystem fs;
                fs.cutAt(cut, tear);
                ZephyxDataMgr::instance();   // the start that the cut interrupts
                ZephyxDataMgr::destroyInstanceForTests();
            }
            ASSERT_TRUE(folderHolds(dir, kDamagedSave)) << "the damaged file is lost";
            ASSERT_TRUE(std::filesystem::exists(dir.file(ZephyxDataMgr::kSaveFileName))) << "the save is never missing";
            ZephyxDataMgr* next = ZephyxDataMgr::instance();   // the start after the cut
            EXPECT_EQ(next->getMoneyNum(), 500) << "never the first-start coins";
            EXPECT_EQ(next->getSavestarNum(), 0);
            EXPECT_FALSE(next->isDataChanged()) << "that start completed its own recovery";
            ZephyxDataMgr::destroyInstanceForTests();
            EXPECT_TRUE(folderHolds(dir, kDamagedSave));
            EXPECT_EQ(ZephyxDataMgr::instance()->getMoneyNum(), 500) << "and the start after that";
            ZephyxDataMgr::destroyInstanceForTests();
        }
    }
}

TEST_F(SaveCutTest, ACutAnywhereInTheKeyValueStoresKeepAsideNeverLosesTheFile) {
    const std::string damaged = "<plist><dict><key>HighestScore</key><integer>5";
    engine::UserDefault* store = engine::UserDefault::getInstance();
    int steps = 0;
    for (int cut = 0; cut == 0 || cut <= steps; ++cut) {
        SCOPED_TRACE("cut before step " + std::to_string(cut));
        testsupport::TempDir dir;
        FileUtils::getInstance()->setWritablePath(dir.path());
        dir.write("UserDefault.plist", damaged);
        store->reset();
        {
            FaultyFileSystem fs;
            if (cut > 0) fs.cutAt(cut - 1);
            store->setBoolForKey("isHaveSaveFileXml", true);   // reads the file, keeps it aside
            store->flush();
            if (cut == 0) steps = fs.steps();
        }
        EXPECT_TRUE(folderHolds(dir, damaged)) << "the unreadable file is lost";
        EXPECT_TRUE(std::filesystem::exists(dir.file("UserDefault.plist"))) << "the store's file is never missing";
        store->reset();
        const bool flushed = dir.read("UserDefault.plist") != damaged;
        EXPECT_EQ(store->getBoolForKey("isHaveSaveFileXml", false), flushed) << "the new values or none";
    }
    EXPECT_GE(steps, 6);
}

}  // namespace

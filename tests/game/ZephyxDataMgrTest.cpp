/*
 * Drives the save-data singleton against real files in a temporary folder and checks its getters,
 * its log messages and the plist text it leaves on disk. The first data() call of a test either
 * creates a save or loads one put there by writeSave(). restart() drops the instance and loads
 * again, which separates what reached the disk from what was still in memory. Writes that depend
 * on the timer happen when a test calls advance(), which steps the scheduler by hand. Damaged
 * saves are built as text, by leaving keys out, spoiling values or cutting a well-formed file
 * short.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <ctime>
#include "config/ItemConfMgr.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "support/TestEnvironment.h"

namespace {
using engine::Dictionary;
using engine::FileUtils;

using testsupport::clearLog;
using testsupport::logged;

// A save file in the layout the game writes, with every value given as text.
std::string saveFile(const std::string& guide, const std::string& normal, const std::string& money,
                     const std::string& stars, const std::string& score, const std::string& level) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // An empty argument leaves its key out, which is how the cases model a missing key. guide and
    // normal go in as raw plist XML, so a case can pass a dictionary or a wrong type; the other
    // four are wrapped in a string element.
    if (!guide.empty()) s += "<key>guideItem</key>" + guide + "\n";
    if (!normal.empty()) s += "<key>normalItem</key>" + normal + "\n";
    if (!money.empty()) s += "<key>playerMoney</key><string>" + money + "</string>\n";
    if (!stars.empty()) s += "<key>playerTotalSavestars</key><string>" + stars + "</string>\n";
    if (!score.empty()) s += "<key>highScore</key><string>" + score + "</string>\n";
    if (!level.empty()) s += "<key>level</key><string>" + level + "</string>\n";
    return s + "</dict>\n</plist>\n";
}
// Guide items are keyed by a number written as text, normal items by name. Key 1 with a stock of 2
// reads back as kGuideItemJet.
const std::string kJetStock = "<dict><key>1</key><dict><key>itemNum</key><string>2</string></dict></dict>";
const std::string kLogoLevel = "<dict><key>ItemLogo</key><dict><key>level</key><string>2</string></dict></dict>";

class ZephyxDataMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance goes before the path changes, so the first data() call of the test builds a
        // new one that works in this test's folder.
        ZephyxDataMgr::destroyInstanceForTests();
        FileUtils::getInstance()->setWritablePath(dir_.path());
        clearLog();
    }
    void TearDown() override {
        ZephyxDataMgr::destroyInstanceForTests();
        // FileUtils is shared by the whole process, so the path to this test's folder must not
        // outlive the test.
        FileUtils::getInstance()->setWritablePath("");
        engine::AutoreleasePool::getInstance()->drain();   // no frame runs in these tests
    }
    // The first call after a destroy creates the instance and loads or creates the save, which is
    // why some tests call data() as a statement of its own.
    ZephyxDataMgr* data() { return ZephyxDataMgr::instance(); }
    // A new process: everything comes from the file again.
    ZephyxDataMgr* restart() {
        // No flush comes first: a test that needs a pending change kept must call flushIfPending()
        // before this.
        ZephyxDataMgr::destroyInstanceForTests();
        return data();
    }
    std::string fileText() const { return dir_.read(ZephyxDataMgr::kSaveFileName); }
    // The save file as the disk holds it now; an empty dictionary when it does not parse.
    std::string saved(const std::string& key) const {
        const std::string text = fileText();
        Dictionary* root = engine::PropertyList::parseDictionary(text.data(), text.size());
        // The marker text is returned when parsing gives no dictionary, so a broken file cannot
        // pass for an expected value. The salvage test compares against this marker directly.
        return root ? root->valueForKey(key)->getString() : "<unparsed>";
    }
    void writeSave(const std::string& text) { dir_.write(ZephyxDataMgr::kSaveFileName, text); }
    // Brings the balance down to exactly `money`.
    void setMoney(int money) {
        // From 10000 to a target of 300, diff is 9700 and subMoney() takes it; a negative diff is
        // added back. A diff of 0 makes no call, because addMoney() refuses a zero amount.
        const int diff = data()->getMoneyNum() - money;
        if (diff > 0) data()->subMoney(diff);
        if (diff < 0) data()->addMoney(-diff);
        // ASSERT_EQ needs a void function and leaves just this helper when it fails; the calling
        // test carries on.
        ASSERT_EQ(data()->getMoneyNum(), money);
    }
    static void advance(float seconds) {
        // 0.25 is exact in binary, so t gathers no rounding error and 5 seconds is exactly 20
        // updates.
        for (float t = 0; t < seconds; t += 0.25f)
            engine::Director::getInstance()->getScheduler()->update(0.25f);
    }

    testsupport::TempDir dir_;
};

TEST_F(ZephyxDataMgrTest, FirstStartWritesStartingValuesInKeyOrder) {
    EXPECT_EQ(data()->getMoneyNum(), 10000);
    // Nothing is pending right after the first start, so creating the save includes writing it.
    EXPECT_FALSE(data()->isDataChanged());
    // Log texts are matched as the code writes them, spelling included, so correcting a message
    // means changing its test too.
    EXPECT_TRUE(logged("fist create file in ZephyxDataMgr::init"));
    EXPECT_EQ(saved("playerMoney"), "10000");
    EXPECT_EQ(saved("playerTotalSavestars"), "0");
    EXPECT_EQ(saved("highScore"), "0");
    EXPECT_EQ(saved("level"), "1");
    const std::string text = fileText();
    size_t last = 0;
    // Each key must be found further on than the one before it. Searching for the level key is
    // unambiguous here because both item dictionaries are still empty; with items present, the
    // first match would be an item's level.
    for (const char* key : {"guideItem", "normalItem", "playerMoney", "playerTotalSavestars", "highScore", "level"}) {
        const size_t at = text.find(std::string("<key>") + key + "</key>");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key << " out of order";
        last = at;
    }
    EXPECT_EQ(data()->getItemDict()->count(), 0u);
    EXPECT_EQ(data()->getGuildeItemDict()->count(), 0u);
}

TEST_F(ZephyxDataMgrTest, ReloadKeepsEveryCounterAndItem) {
    data()->subMoney(1234);
    data()->addSavestar(3);
    data()->setHighScore(777);
    data()->setPlayerLevel(4);
    ASSERT_EQ(data()->upgradeNormalItem("ItemFuXing"), 0);
    ASSERT_EQ(data()->buyGuideItem("ItemBigCaiShen"), 0);
    // setPlayerLevel() by itself leaves its change for the timer, so the flush makes sure nothing
    // is still waiting when the instance is dropped.
    data()->flushIfPending();
    restart();
    // 1234 is spent directly, 300 pays for the first level of ItemFuXing and 400 for the guide
    // item, which leaves 8066.
    EXPECT_EQ(data()->getMoneyNum(), 10000 - 1234 - 300 - 400);
    EXPECT_EQ(data()->getSavestarNum(), 3);
    EXPECT_EQ(data()->getHighScore(), 777);
    EXPECT_EQ(data()->getPlayerLevel(), 4);
    EXPECT_EQ(data()->getItemLevel("ItemFuXing"), 1);
    EXPECT_EQ(data()->getGuideItemNum(kGuideItemBigCaiShen), 1);
    EXPECT_TRUE(data()->isGuideItemExist("ItemBigCaiShen"));
    EXPECT_FALSE(data()->isDataChanged());
}

TEST_F(ZephyxDataMgrTest, UpgradesChargeEachLevelThenStopAtTheTop) {
    // The price depends on the level being bought, so prices[level - 1] is the cost of reaching
    // that level. The three together take 1200 and leave 8800, and the refused fourth upgrade must
    // not change that.
    const int prices[] = {300, 400, 500};
    int money = 10000;
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(data()->upgradeNormalItem("ItemVoltra"), 0);
        money -= prices[level - 1];
        EXPECT_EQ(data()->getMoneyNum(), money);
        EXPECT_EQ(data()->getItemLevel("ItemVoltra"), level);
    }
    EXPECT_EQ(data()->upgradeNormalItem("ItemVoltra"), -4);
    EXPECT_EQ(data()->getMoneyNum(), money);
    EXPECT_EQ(data()->getItemLevel("ItemVoltra"), 3);
}

// One row of PurchaseResultCodes: the state before a single purchase, then the result code,
// balance and holding expected after it.
struct PurchaseCase {
    const char* label;
    bool guide;
    const char* item;
    // 0 means the item is not added beforehand; a higher number is passed to addItem() as its
    // level.
    int ownedLevel;
    int money;
    // 0 is success, -1 no coins at all, -2 some coins but too few, and -4 an item that cannot be
    // bought this way or is already at its top level.
    int code;
    int moneyAfter;
    int effectAfter;   // item level or guide stock
};

TEST_F(ZephyxDataMgrTest, PurchaseResultCodes) {
    // The rows sit on the edges of the price: 300 coins buy the first level and leave 0, 299 give
    // -2, and 0 give -1. Level 3 with no coins gives -4 and not -1, so the item is judged before
    // the balance.
    const PurchaseCase cases[] = {
        {"upgrade with exactly enough", false, "ItemLogo", 0, 300, 0, 0, 1},
        {"second level with exactly enough", false, "ItemLogo", 1, 400, 0, 0, 2},
        {"upgrade one coin short", false, "ItemLogo", 0, 299, -2, 299, 0},
        {"upgrade with no coins", false, "ItemLogo", 0, 0, -1, 0, 0},
        {"upgrade at the top level", false, "ItemLogo", 3, 10000, -4, 10000, 3},
        {"top level beats no coins", false, "ItemLogo", 3, 0, -4, 0, 3},
        {"unknown item", false, "ItemNoSuch", 0, 10000, -4, 10000, 0},
        {"guide with exactly enough", true, "ItemJet", 0, 400, 0, 0, 1},
        {"guide one coin short", true, "ItemBigFuXing", 0, 399, -2, 399, 0},
        {"guide with no coins", true, "ItemBigCaiShen", 0, 0, -1, 0, 0},
        {"upgrade item bought as guide", true, "ItemLogo", 0, 10000, -4, 10000, 0},
    };
    for (const PurchaseCase& c : cases) {
        SCOPED_TRACE(c.label);
        ZephyxDataMgr::destroyInstanceForTests();
        // The file of the previous row must go while no instance exists; the next data() call then
        // starts from 10000 coins and no items.
        std::remove(dir_.file(ZephyxDataMgr::kSaveFileName).c_str());
        if (c.ownedLevel > 0) data()->addItem(c.item, c.ownedLevel);
        setMoney(c.money);
        const int code = c.guide ? data()->buyGuideItem(c.item) : data()->upgradeNormalItem(c.item);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(data()->getMoneyNum(), c.moneyAfter);
        // getGuideItemNum() gives -1 for a name that is not a guide item. Raising that to 0 lets
        // the ItemLogo row say "no stock" like the others.
        const int effect = c.guide ? std::max(0, data()->getGuideItemNum(c.item)) : data()->getItemLevel(c.item);
        EXPECT_EQ(effect, c.effectAfter);
    }
}

TEST_F(ZephyxDataMgrTest, PurchasesReachTheFileWithTheirEffect) {
    ASSERT_EQ(data()->upgradeNormalItem("ItemSilverVoltra"), 0);
    ASSERT_EQ(data()->buyGuideItem("ItemJet"), 0);
    ASSERT_EQ(data()->buyGuideItem("ItemJet"), 0);
    EXPECT_FALSE(data()->isDataChanged()) << "nothing may wait for the timer";
    restart();   // as if the game was killed right after buying
    // One upgrade at 300 and two guide items at 400 leave 8900. There was no flush before the
    // restart, so a purchase held in memory would show here as coins or items out of step.
    EXPECT_EQ(data()->getMoneyNum(), 10000 - 300 - 800);
    EXPECT_EQ(data()->getItemLevel("ItemSilverVoltra"), 1);
    EXPECT_EQ(data()->getGuideItemNum("ItemJet"), 2);

    // Using the stock up at the launch of a run is written at once as well.
    EXPECT_EQ(data()->delGuideItem(kGuideItemJet), 0);
    restart();
    // Two were in stock and delGuideItem() was called once, so one call clears the whole stock and
    // does not just take one away.
    EXPECT_FALSE(data()->isGuideItemExist(kGuideItemJet));
    EXPECT_EQ(data()->getGuideItemNum("ItemJet"), 0);
}

TEST_F(ZephyxDataMgrTest, CountersRefuseBadAmountsAndStayInRange) {
    EXPECT_EQ(data()->addMoney(0), -1);
    EXPECT_EQ(data()->subMoney(-5), -1);
    EXPECT_EQ(data()->getMoneyNum(), 10000);
    // 10000 + 2147483000 is 9353 more than an int can hold, so the balance must stop at 2147483647
    // and not wrap to a negative number.
    data()->addMoney(2147483000);
    EXPECT_EQ(data()->getMoneyNum(), 2147483647) << "no overflow";
    EXPECT_EQ(data()->addSavestar(1), 1);
    // Taking 3 from a count of 1 stops at 0. The return value is the new count, not a status code.
    EXPECT_EQ(data()->subSavestar(3), 0);
    EXPECT_EQ(saved("playerTotalSavestars"), "0");
    data()->setHighScore(50);
    clearLog();
    // A lower score draws a warning in the log but is still stored and written, so callers have to
    // compare scores themselves if the best one is to stay.
    EXPECT_EQ(data()->setHighScore(20), 20);
    EXPECT_TRUE(logged("your score is less than the orignal one, maby you are wrong?"));
    EXPECT_EQ(saved("highScore"), "20");
}

TEST_F(ZephyxDataMgrTest, GuideItemNamesAndStocks) {
    EXPECT_EQ(data()->getGuideItemId("ItemJet"), kGuideItemJet);
    EXPECT_EQ(data()->getGuideItemId("ItemBigFuXing"), kGuideItemBigFuXing);
    EXPECT_EQ(data()->getGuideItemId("ItemBigCaiShen"), kGuideItemBigCaiShen);
    EXPECT_EQ(data()->getGuideItemId("ItemLogo"), kGuideItemNone);
    // The cast pins the call to the C-string form, which has to accept null and answer with the
    // same "none" as an unknown name.
    EXPECT_EQ(data()->getGuideItemId(static_cast<const char*>(nullptr)), kGuideItemNone);
    EXPECT_STREQ(data()->getGuideItemName(kGuideItemBigFuXing), "ItemBigFuXing");
    // 0 and 4 lie just outside the ids that have names, and both must give null.
    EXPECT_EQ(data()->getGuideItemName(0), nullptr);
    EXPECT_EQ(data()->getGuideItemName(4), nullptr);
    // -1 says the name is not a guide item; the 0 expected next says it is one but none are in
    // stock.
    EXPECT_EQ(data()->getGuideItemNum("ItemLogo"), -1);
    EXPECT_EQ(data()->getGuideItemNum("ItemJet"), 0);
    EXPECT_FALSE(data()->isGuideItemExist(static_cast<const char*>(nullptr)));
    EXPECT_EQ(data()->addGuideItem("ItemLogo"), -1);
    // testJetItem() adds one to the jet stock, so with the addGuideItem() after it the stock is 2.
    data()->testJetItem();
    data()->addGuideItem(kGuideItemJet);
    EXPECT_EQ(data()->getGuideItemNum(kGuideItemJet), 2);
}

TEST_F(ZephyxDataMgrTest, NormalItemEntries) {
    data()->setItemLevel("ItemLogo", 2);
    EXPECT_FALSE(data()->isItemExist("ItemLogo")) << "setItemLevel never creates an entry";
    data()->addItem("ItemLogo", 2);
    // Adding an item that is already there replaces its level, even with a lower one: 2 becomes 1.
    data()->addItem("ItemLogo", 1);
    EXPECT_EQ(data()->getItemLevel("ItemLogo"), 1);
    data()->setItemLevel("ItemLogo", 3);
    EXPECT_EQ(data()->getItemLevel("ItemLogo"), 3);
    data()->removeItem("ItemLogo");
    EXPECT_FALSE(data()->isItemExist("ItemLogo"));
    // A missing entry also reads as level 0, so isItemExist() is the call that shows whether the
    // entry is there.
    EXPECT_EQ(data()->getItemLevel("ItemLogo"), 0);
}

TEST_F(ZephyxDataMgrTest, PlayerLevelIsWrittenByTheNextPeriodicCheck) {
    // Creating the instance starts its periodic check, so this must come before the clock is
    // moved.
    data();
    advance(2.0f);   // the change comes in the middle of a period
    data()->setPlayerLevel(3);
    // Unlike coins and purchases, a new player level is not written at once: the file still says 1
    // while the data counts as changed.
    EXPECT_EQ(saved("level"), "1");
    EXPECT_TRUE(data()->isDataChanged());
    advance(5.0f);
    EXPECT_EQ(saved("level"), "3");
    EXPECT_FALSE(data()->isDataChanged());
}

TEST_F(ZephyxDataMgrTest, FlushIfPendingWritesAPendingChange) {
    data()->setPlayerLevel(2);
    data()->addItem("ItemYueLao", 1);
    // One flush covers both the player level and the item entry, and returns 0 when the write
    // succeeds.
    EXPECT_EQ(data()->flushIfPending(), 0);
    EXPECT_FALSE(data()->isDataChanged());
    restart();
    EXPECT_EQ(data()->getPlayerLevel(), 2);
    EXPECT_EQ(data()->getItemLevel("ItemYueLao"), 1);
}

TEST_F(ZephyxDataMgrTest, AKillBeforeTheRenameLeavesTheOldFileWhole) {
    data()->subMoney(100);
    const std::string before = fileText();
    {
        // The fault lasts as long as this object, so the block ends it and the later retry meets a
        // working file system.
        testsupport::FaultyFileSystem fs;
        // The new content must be complete in another file before the rename puts it in place of
        // the save. A failure at that step therefore leaves the old bytes as they were.
        fs.fail(testsupport::FaultyFileSystem::Op::Rename, EIO);
        data()->subMoney(100);
        EXPECT_EQ(fileText(), before);
        EXPECT_TRUE(data()->isDataChanged()) << "a failed write is still pending";
    }
    advance(5.0f);
    // Both payments of 100 are in the retried write: the second one stayed in memory when its own
    // write failed.
    EXPECT_EQ(saved("playerMoney"), "9800");
    restart();
    EXPECT_EQ(data()->getMoneyNum(), 9800);
}

TEST_F(ZephyxDataMgrTest, AnUnwritableDirectoryIsLoggedAndRetried) {
    // A file where the folder should be: no write can succeed there, even as root.
    const std::string blocked = dir_.write("blocked", "not a folder");
    // The path is blocked before the first data() call, so even creating the save fails and the
    // game has to run from memory.
    FileUtils::getInstance()->setWritablePath(blocked);
    clearLog();
    EXPECT_EQ(data()->getMoneyNum(), 10000);
    EXPECT_TRUE(data()->isDataChanged());
    EXPECT_TRUE(logged("failed"));
    EXPECT_EQ(data()->saveData(), -1);
    data()->addMoney(5);
    EXPECT_EQ(data()->getMoneyNum(), 10005);

    // The file makes way for a real folder of the same name. The next periodic check can then
    // write the 10005 coins with no further change to trigger it.
    std::remove(blocked.c_str());
    ::mkdir(blocked.c_str(), 0755);
    advance(5.0f);
    EXPECT_FALSE(data()->isDataChanged());
    EXPECT_EQ(dir_.read("blocked/zephyx_data.plist").find("10005") != std::string::npos, true);
}

TEST_F(ZephyxDataMgrTest, ATruncatedFileKeepsTheBalanceItStillHolds) {
    data()->subMoney(5679);
    data()->addSavestar(2);
    const std::string full = fileText();
    const size_t cut = full.find("<key>highScore</key>");
    ASSERT_NE(cut, std::string::npos);
    // The 8 extra characters end the text after the first three letters of highScore. Coins and
    // save stars lie before the cut and can be recovered; high score and level lie after it and
    // take their starting values.
    const std::string truncated = full.substr(0, cut + 8);
    writeSave(truncated);

    restart();
    EXPECT_EQ(data()->getMoneyNum(), 4321) << "a damaged file must not hand out 10000 again";
    EXPECT_EQ(data()->getSavestarNum(), 2);
    EXPECT_EQ(data()->getHighScore(), 0);
    EXPECT_EQ(data()->getPlayerLevel(), 1);
    EXPECT_EQ(dir_.read("zephyx_data.plist.unreadable"), truncated) << "the damaged file is kept";
    EXPECT_EQ(saved("playerMoney"), "4321") << "the repaired file is written";
    EXPECT_EQ(saved("level"), "1");

    // Nothing can be salvaged from this text, so the balance does go back to 10000. The first copy
    // already holds the plain name, so this one gets the suffix .1.
    writeSave("garbage");
    restart();
    EXPECT_EQ(dir_.read("zephyx_data.plist.unreadable.1"), "garbage") << "earlier copies are not overwritten";
    EXPECT_EQ(data()->getMoneyNum(), 10000);
}

// A save text and the values expected after loading it, shared by the test of single bad values
// and the test of broken structure.
struct DamageCase {
    const char* label;
    std::string text;
    int money, stars, score, level, logoLevel, jetStock;
};

TEST_F(ZephyxDataMgrTest, MissingKeysAndJunkValuesTakeStartingValuesOneByOne) {
    // The rows mostly spoil one part of the complete save, and just that part may fall back: coins
    // to 10000, save stars and score to 0, level to 1, items to none. A value counts as a whole or
    // not at all: "12x" gives 0, not 12, and 99999999999 gives 10000, not the largest int.
    const DamageCase cases[] = {
        {"complete", saveFile(kJetStock, kLogoLevel, "42", "3", "99", "2"), 42, 3, 99, 2, 2, 2},
        {"no playerMoney", saveFile(kJetStock, kLogoLevel, "", "3", "99", "2"), 10000, 3, 99, 2, 2, 2},
        {"no level", saveFile(kJetStock, kLogoLevel, "42", "3", "99", ""), 42, 3, 99, 1, 2, 2},
        {"no item dictionaries", saveFile("", "", "42", "3", "99", "2"), 42, 3, 99, 2, 0, 0},
        {"junk coins", saveFile(kJetStock, kLogoLevel, "lots", "3", "99", "2"), 10000, 3, 99, 2, 2, 2},
        {"negative coins", saveFile(kJetStock, kLogoLevel, "-50", "3", "99", "2"), 10000, 3, 99, 2, 2, 2},
        {"overflowing coins", saveFile(kJetStock, kLogoLevel, "99999999999", "3", "99", "2"), 10000, 3, 99, 2, 2, 2},
        {"negative save stars", saveFile(kJetStock, kLogoLevel, "42", "-1", "99", "2"), 42, 0, 99, 2, 2, 2},
        {"trailing junk score", saveFile(kJetStock, kLogoLevel, "42", "3", "12x", "2"), 42, 3, 0, 2, 2, 2},
        {"level zero", saveFile(kJetStock, kLogoLevel, "42", "3", "99", "0"), 42, 3, 99, 1, 2, 2},
        {"item dictionary is text", saveFile("<string>x</string>", "<string>y</string>", "42", "3", "99", "2"), 42, 3, 99, 2, 0, 0},
        {"junk guide stock", saveFile("<dict><key>1</key><dict><key>itemNum</key><string>-4</string></dict></dict>",
                                      kLogoLevel, "42", "3", "99", "2"), 42, 3, 99, 2, 2, 0},
        {"integer-typed values", "<plist version=\"1.0\"><dict><key>guideItem</key><dict/><key>normalItem</key><dict/>"
                                 "<key>playerMoney</key><integer>42</integer><key>playerTotalSavestars</key><integer>3</integer>"
                                 "<key>highScore</key><integer>99</integer><key>level</key><integer>2</integer></dict></plist>",
         42, 3, 99, 2, 0, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.label);
        ZephyxDataMgr::destroyInstanceForTests();
        // The text has to be in place before the next data() call, since the file is read when the
        // instance is created.
        writeSave(c.text);
        data();
        EXPECT_EQ(data()->getMoneyNum(), c.money);
        EXPECT_EQ(data()->getSavestarNum(), c.stars);
        EXPECT_EQ(data()->getHighScore(), c.score);
        EXPECT_EQ(data()->getPlayerLevel(), c.level);
        EXPECT_EQ(data()->getItemLevel("ItemLogo"), c.logoLevel);
        EXPECT_EQ(data()->getGuideItemNum(kGuideItemJet), c.jetStock);
        restart();   // whatever was repaired was also written back
        EXPECT_EQ(data()->getMoneyNum(), c.money);
        EXPECT_EQ(data()->getPlayerLevel(), c.level);
    }
}

// The file as the game writes it, one value per line, for cutting at a chosen place.
std::string gameWrittenSave() {
    // ItemVoltra stands before ItemLogo so that a cut can spoil the second item and leave the
    // first whole. cutAt() looks for markers that include these tabs and line breaks, so a change
    // of layout here needs the same change in the markers.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>guideItem</key>\n\t<dict>\n\t\t<key>1</key>\n\t\t<dict>\n\t\t\t<key>itemNum</key>\n"
           "\t\t\t<string>2</string>\n\t\t</dict>\n\t</dict>\n"
           "\t<key>normalItem</key>\n\t<dict>\n"
           "\t\t<key>ItemVoltra</key>\n\t\t<dict>\n\t\t\t<key>level</key>\n\t\t\t<string>3</string>\n\t\t</dict>\n"
           "\t\t<key>ItemLogo</key>\n\t\t<dict>\n\t\t\t<key>level</key>\n\t\t\t<string>2</string>\n\t\t</dict>\n"
           "\t</dict>\n"
           "\t<key>playerMoney</key>\n\t<string>4321</string>\n"
           "\t<key>playerTotalSavestars</key>\n\t<string>2</string>\n"
           "\t<key>highScore</key>\n\t<string>777</string>\n"
           "\t<key>level</key>\n\t<string>1</string>\n"
           "</dict>\n</plist>\n";
}

std::string cutAt(const std::string& marker, size_t extra) {
    const std::string whole = gameWrittenSave();
    // Keeps the text before the first match of the marker, plus extra characters of the marker
    // itself. An extra of 6 on the save stars key leaves its opening tag and the letter p.
    return whole.substr(0, whole.find(marker) + extra);
}

TEST_F(ZephyxDataMgrTest, ADamagedSaveIsSalvagedByItsStructure) {
    const std::string whole = gameWrittenSave();
    // The last line with its line break is 9 characters, hence size() - 9. The item levels are 3
    // and 2 while the player level is 1, so a level taken from the wrong place shows up. The
    // marker for the second item runs on to playerMoney because the jet stock is also written as
    // 2.
    const DamageCase cases[] = {
        // The item levels come first in the file, so a text search for "level" finds an item's.
        {"missing last line", whole.substr(0, whole.size() - 9), 4321, 2, 777, 1, 2, 2},
        {"cut in the player level", cutAt("<string>1</string>\n</dict>", 9), 4321, 2, 777, 1, 2, 2},
        {"cut after the coins", cutAt("<key>playerTotalSavestars", 6), 4321, 0, 0, 1, 2, 2},
        {"cut inside the second item", cutAt("<string>2</string>\n\t\t</dict>\n\t</dict>\n\t<key>playerMoney", 5),
         10000, 0, 0, 1, 0, 2},
        {"broken tag after the items", cutAt("<key>playerMoney", 0) + "<key>playerMoney</kye>", 10000, 0, 0, 1, 2, 2},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.label);
        ZephyxDataMgr::destroyInstanceForTests();
        // With the previous row's copy still there, this row's copy would get a numbered name and
        // the check below would read the wrong file.
        std::remove(dir_.file("zephyx_data.plist.unreadable").c_str());
        writeSave(c.text);
        EXPECT_EQ(data()->getMoneyNum(), c.money);
        EXPECT_EQ(data()->getSavestarNum(), c.stars);
        EXPECT_EQ(data()->getHighScore(), c.score);
        EXPECT_EQ(data()->getPlayerLevel(), c.level);
        EXPECT_EQ(data()->getItemLevel("ItemLogo"), c.logoLevel);
        // ItemVoltra is complete before the earliest cut, so its level must survive in each row.
        EXPECT_EQ(data()->getItemLevel("ItemVoltra"), 3);
        EXPECT_EQ(data()->getGuideItemNum(kGuideItemJet), c.jetStock);
        EXPECT_EQ(dir_.read("zephyx_data.plist.unreadable"), c.text) << "the damaged file is kept";
        EXPECT_NE(saved("playerMoney"), "<unparsed>") << "and a sound one written";
        restart();
        EXPECT_EQ(data()->getItemLevel("ItemVoltra"), 3);
        EXPECT_EQ(data()->getPlayerLevel(), c.level);
    }
}

TEST_F(ZephyxDataMgrTest, OutOfRangeStocksAndLevelsAreDroppedLoggedAndTheFileKeptAside) {
    // 2147483648 is one more than the largest int. In both dictionaries a sound entry follows the
    // bad one, stock 4 and level 2, to show that one bad entry does not cost its neighbours.
    const std::string text = saveFile(
        "<dict><key>1</key><dict><key>itemNum</key><string>2147483648</string></dict>"
        "<key>2</key><dict><key>itemNum</key><string>4</string></dict></dict>",
        "<dict><key>ItemLogo</key><dict><key>level</key><string>2147483648</string></dict>"
        "<key>ItemYueLao</key><dict><key>level</key><string>2</string></dict></dict>",
        "42", "3", "99", "2");
    writeSave(text);
    EXPECT_EQ(data()->getGuideItemNum(kGuideItemJet), 0);
    EXPECT_EQ(data()->getGuideItemNum(kGuideItemBigFuXing), 4);
    EXPECT_EQ(data()->getItemLevel("ItemLogo"), 0);
    // The bad entry is removed, not kept at level 0.
    EXPECT_FALSE(data()->isItemExist("ItemLogo"));
    EXPECT_EQ(data()->getItemLevel("ItemYueLao"), 2);
    EXPECT_EQ(data()->getMoneyNum(), 42);
    EXPECT_TRUE(logged("guide item 1 has no readable stock (\"2147483648\")"));
    EXPECT_TRUE(logged("item ItemLogo has no readable level (\"2147483648\")"));
    EXPECT_EQ(dir_.read("zephyx_data.plist.unreadable"), text) << "the original values are kept aside";
    // The test changes nothing after loading, so the load itself must have rewritten the file.
    EXPECT_EQ(fileText().find("2147483648"), std::string::npos) << "the rewritten save holds only sound values";
}

TEST_F(ZephyxDataMgrTest, AStartRemovesOnlyOurOwnTemporaryFilesOlderThanTheProcess) {
    // mtime an hour before this process, or a minute after it started (another game's write).
    auto stamp = [this](const std::string& name, long secondsFromNow) {
        struct timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec += secondsFromNow;
        // utimensat() takes the access time and the modification time; both get the same value.
        times[1] = times[0];
        ASSERT_EQ(utimensat(AT_FDCWD, dir_.file(name).c_str(), times, 0), 0) << name;
    };
    // These fit the pattern: a file name, then .tmp- and exactly six letters or digits. Saves
    // other than zephyx_data.plist are included.
    const char* stale[] = {"zephyx_data.plist.tmp-AbC123", "UserDefault.plist.tmp-x1Y2z3", "test.plist.tmp-000000"};
    // The notes files miss the pattern by one detail each: five characters, seven characters, or
    // six with signs among them. The name .tmp-ABCDEF has nothing before the suffix.
    const char* kept[] = {"zephyx_data.plist.tmp-Zz9Zz9",   // newer than this process
                          "notes.tmp-abcde", "notes.tmp-abcdefg", "notes.tmp-ab_cd!", ".tmp-ABCDEF",
                          "zephyx_data.plist.unreadable", "photo.png"};
    // Writing sets the modification time to now, so the stamp has to come second. The comma keeps
    // both calls inside the loop without braces.
    for (const char* name : stale) dir_.write(name, "half a save"), stamp(name, -3600);
    for (const char* name : kept) dir_.write(name, "not ours to remove"), stamp(name, -3600);
    // The loop above made this file an hour old. Its name fits the pattern, so a time later than
    // the start of the process is what must save it.
    stamp("zephyx_data.plist.tmp-Zz9Zz9", 60);
    ::mkdir(dir_.file("folder.tmp-ABCDEF").c_str(), 0755);
    data();
    for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(dir_.file(name))) << name;
    for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(dir_.file(name))) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file("folder.tmp-ABCDEF")));
    EXPECT_TRUE(logged("removed"));
}

TEST_F(ZephyxDataMgrTest, ASaveFarLargerThanTheGameWritesIsKeptAsideUnread) {
    // Valid, with 500 coins, but padded past a megabyte by one item the game never made.
    const std::string padding = "<dict><key>Padding</key><dict><key>note</key><string>" +
                                std::string(ZephyxDataMgr::kMaxSaveBytes, 'x') + "</string></dict></dict>";
    // The filler alone is kMaxSaveBytes long, so the XML around it is certain to take the file
    // over the limit.
    const std::string huge = saveFile(kJetStock, padding, "500", "3", "99", "2");
    writeSave(huge);
    // The file is well formed and says 500, so 10000 shows that its size alone ruled it out.
    EXPECT_EQ(data()->getMoneyNum(), 10000) << "starts from the sane values";
    EXPECT_EQ(data()->getSavestarNum(), 0);
    EXPECT_EQ(data()->getGuideItemNum(kGuideItemJet), 0);
    EXPECT_FALSE(data()->isDataChanged());
    EXPECT_LT(fileText().size(), 2048u) << "the rewritten save is of the game's own size";
    EXPECT_EQ(dir_.read("zephyx_data.plist.oversized"), huge) << "the large file is kept, not lost";
    EXPECT_TRUE(logged("more than a save can"));

    // A save just under the limit is still read as usual.
    const std::string padding2 = "<dict><key>Padding</key><dict><key>note</key><string>" +
                                 std::string(ZephyxDataMgr::kMaxSaveBytes - 1000, 'x') + "</string></dict></dict>";
    // The 1000 bytes taken off the filler leave room for the rest of the XML, which keeps the
    // whole file under the limit.
    writeSave(saveFile(kJetStock, padding2, "500", "3", "99", "2"));
    restart();
    EXPECT_EQ(data()->getMoneyNum(), 500);
}

TEST_F(ZephyxDataMgrTest, UnknownSavedItemsAreKeptUntouched) {
    // An item name the game does not know, with one field it reads and one it does not. Both
    // fields have to come through a rewrite.
    const std::string future = "<dict><key>ItemFromTheFuture</key><dict><key>level</key><string>7</string>"
                               "<key>colour</key><string>teal</string></dict></dict>";
    writeSave(saveFile("<dict><key>9</key><dict><key>itemNum</key><string>5</string></dict></dict>",
                       future, "500", "0", "0", "1"));
    EXPECT_EQ(data()->getItemLevel("ItemFromTheFuture"), 7);
    // A level can be read for an unknown item, but it cannot be upgraded, and the coins are not
    // the reason: 500 would cover a first level at 300.
    EXPECT_EQ(data()->upgradeNormalItem("ItemFromTheFuture"), -4);
    data()->addMoney(1);   // forces a write
    const std::string text = fileText();
    EXPECT_NE(text.find("ItemFromTheFuture"), std::string::npos);
    EXPECT_NE(text.find("teal"), std::string::npos);
    EXPECT_NE(text.find("<key>9</key>"), std::string::npos);
}
}  // namespace

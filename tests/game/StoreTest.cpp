// The item store, the boosters store and the save-star shop, read from the game's own
// scene files and driven through their buttons: what each row shows, every purchase path
// and its result, double presses, purchases that cannot be saved, and files that lack
// members.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableViewCell.h"
#include "shell/AppShell.h"
#include "store/BuyConfirmDlg.h"
#include "store/BuyFaildLackCoinDlg.h"
#include "store/BuySuccDialog.h"
#include "store/BuySavestarItem.h"
#include "store/BuySavestarLayer.h"
#include "store/BuySavestarLayerLoader.h"
#include "store/GuideItemStoreLayer.h"
#include "store/GuideItemStoreLayerLoader.h"
#include "store/GuideItemStoreMidLayer.h"
#include "store/GuideItemStoreMidLayerLoader.h"
#include "store/NormalItemStoreLayer.h"
#include "store/NormalItemStoreLayerLoader.h"
#include "store/NormalItemStoreMidLayer.h"
#include "store/NormalItemStoreMidLayerLoader.h"
#include "store/StoreMembers.h"
#include "store/StorePurchase.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"
#include "support/CaseName.h"
#include "support/TestEnvironment.h"
#include "support/DesignScreen.h"

using namespace engine;

namespace {

using testsupport::clearLog;
using testsupport::logged;

// Depth-first search that tests the node itself before its children, so a match at the root wins
// over one below it. The test is a dynamic_cast, so objects of derived classes match too. A null
// node gives nullptr, which lets callers pass a lookup result straight in and assert once.
template <typename T>
T* findFirst(Node* node) {
    if (!node) return nullptr;
    if (T* t = dynamic_cast<T*>(node)) return t;
    for (Node* c : node->getChildren())
        if (T* t = findFirst<T>(c)) return t;
    return nullptr;
}

// Counts matches in the whole subtree, the root included. Because derived classes match as well,
// counting a base such as DialogLayer covers each dialog type built on it.
template <typename T>
int countOf(Node* node) {
    if (!node) return 0;
    int n = dynamic_cast<T*>(node) ? 1 : 0;
    for (Node* c : node->getChildren()) n += countOf<T>(c);
    return n;
}

// Finds a button by the selector name its scene file gives it, so tests press what the file wires
// up instead of calling the handler directly. A MenuItem with another selector is not the end of
// its branch: the search goes on through its children.
MenuItem* itemWithSelector(Node* node, const std::string& selector) {
    if (!node) return nullptr;
    if (auto* item = dynamic_cast<MenuItem*>(node))
        if (item->getSelectorName() == selector) return item;
    for (Node* c : node->getChildren())
        if (MenuItem* m = itemWithSelector(c, selector)) return m;
    return nullptr;
}

// Reads labels through the store's own StoreMembers helper, so the tests don't depend on which
// label class a scene file uses.
std::string text(const Node* label) { return StoreMembers::textOf(label); }

// Base fixture for the store tests. Google Test builds a new object for each test, so each one
// gets its own data directory and starts without a saved player.
class StoreTest : public ::testing::Test {
protected:
    // The paths are set before the data manager is destroyed, so whichever later call creates it
    // again finds the empty temporary directory and the test resources. The log is cleared so that
    // logged() checks see only lines from the current test.
    void SetUp() override {
        testsupport::useDesignScreen();
        Director* d = Director::getInstance();
        Input::getInstance()->reset();
        FileUtils::getInstance()->setWritablePath(data_.path() + "/");
        FileUtils::getInstance()->setResourceRoot(ZEPHYX_TEST_RESOURCES);
        FileUtils::getInstance()->setSearchPaths(AppShell::searchPathsFor("iphone"));
        ZephyxDataMgr::destroyInstanceForTests();
        clearLog();
        // A bottom scene, so the shop has something to pop back to.
        home_ = Scene::create();
        // home_ is the one scene on the stack at the start. Stores replace it and leave the count
        // at 1, while the shop is pushed on top of it and makes the count 2.
        d->runWithScene(home_);
        frame();
    }
    // Scenes are dropped before the player data, and the writable path is reset while data_ still
    // exists, since members are destroyed only after TearDown returns.
    void TearDown() override {
        Director::getInstance()->reset();
        ZephyxDataMgr::destroyInstanceForTests();
        FileUtils::getInstance()->setWritablePath("");
    }

    // One frame stands for 1/60 of a second, so frames(6) is a tenth of a second and frames(30) is
    // half a second. Waits in these tests are measured in this simulated time, not by the real
    // clock.
    static void frame() { Director::getInstance()->drawScene(1.0f / 60); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static ZephyxDataMgr* data() { return ZephyxDataMgr::instance(); }
    // Reaches an exact balance through the add and subtract calls by moving the difference. From a
    // fresh 10000, setCoins(299) subtracts 9701 and setCoins(40000) adds 30000; an equal balance
    // makes no call at all.
    static void setCoins(int coins) {
        const int now = data()->getMoneyNum();
        if (coins > now) data()->addMoney(coins - now);
        if (coins < now) data()->subMoney(now - coins);
    }
    // Drops the player data held in memory but leaves the directory alone. The next data() call
    // has to build its state from what was written to disk, which is how a test tells saved
    // changes from unsaved ones.
    static void restart() { ZephyxDataMgr::destroyInstanceForTests(); }

    // Shows a layer as the running screen, as the home screen's moves do.
    template <typename T>
    T* show(T* layer) {
        // An ASSERT macro can't be used here because it returns without a value, so the failure is
        // recorded with EXPECT and the null case leaves by hand.
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        Scene* scene = Scene::create();
        scene->addChild(layer);
        Director::getInstance()->replaceScene(scene);
        frame();
        return layer;
    }
    // Searches below normal_, so it gives nullptr until openNormalStore() has run.
    NormalItemStoreMidLayer* normalRows() { return findFirst<NormalItemStoreMidLayer>(normal_); }

    void openNormalStore() { normal_ = show(NormalItemStoreLayerLoader::load()); }
    void openGuideStore() { guide_ = show(GuideItemStoreLayerLoader::load()); }
    // Pushes the shop instead of replacing the running scene, because the shop leaves by popping
    // and needs home_ still underneath.
    BuySavestarLayer* openShop() {
        BuySavestarLayer* shop = BuySavestarLayerLoader::load();
        EXPECT_NE(shop, nullptr);
        Scene* scene = Scene::create();
        scene->addChild(shop);
        Director::getInstance()->pushScene(scene);
        frame();
        return shop;
    }
    // Gives nullptr when the list holds no cell for that index at the moment, for example when the
    // row is scrolled out of the window, so a result is good only for the current scroll position.
    static BuySavestarItem* row(BuySavestarLayer* shop, unsigned idx) {
        TableViewCell* cell = shop->getTableView()->cellAtIndex(idx);
        return cell ? dynamic_cast<BuySavestarItem*>(cell->getChildByTag(BuySavestarLayer::kRowTag)) : nullptr;
    }
    // Presses the confirm dialog's ok (true) or cancel button.
    static void answerConfirm(BuySavestarLayer* shop, bool ok) {
        // Looked up afresh on each call, since each purchase attempt opens its own dialog. A
        // failed ASSERT here leaves only this helper, and the calling test runs on.
        auto* dialog = findFirst<BuyConfirmDlg>(shop);
        ASSERT_NE(dialog, nullptr);
        MenuItem* button = ok ? dialog->getBtnOk() : dialog->getBtnCancel();
        // Answering closes the dialog that owns the button. The extra reference keeps the button
        // alive until activate() has returned.
        button->retain();
        button->activate();
        button->release();
        frame();
    }

    // Holds the player's files for the length of one test, so restart() reads back what the same
    // test wrote.
    testsupport::TempDir data_;
    Scene* home_ = nullptr;
    // Set by openNormalStore() and openGuideStore(). A tab switch inside the game does not update
    // them, so a test that switches must search the running scene again.
    NormalItemStoreLayer* normal_ = nullptr;
    GuideItemStoreLayer* guide_ = nullptr;
};

// --- item store -----------------------------------------------------------------------

TEST_F(StoreTest, ItemStoreBindsEveryMemberAndShowsAFreshPlayer) {
    openNormalStore();
    NormalItemStoreMidLayer* rows = normalRows();
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->isComplete());
    EXPECT_EQ(text(normal_->getCoinLabel()), "10000");
    for (int i = 0; i < NormalItemStoreMidLayer::kRowCount; ++i) {
        SCOPED_TRACE(NormalItemStoreMidLayer::kRows[i].itemName);
        EXPECT_EQ(text(rows->getTimeLabel(i)), "1");
        EXPECT_EQ(text(rows->getPriceLabel(i)), "300");
        ASSERT_NE(rows->getLevelBar(i), nullptr);
        // At level 0 the bar is hidden, yet its full size must already be known, since later
        // widths are worked out as a share of it.
        EXPECT_FALSE(rows->getLevelBar(i)->isVisible());
        EXPECT_GT(rows->getFullBarSize(i).width, 0);
    }
    // The log was cleared in SetUp, so this covers the loading of the store's scene files: one
    // member left unbound would leave this text behind.
    EXPECT_FALSE(logged("has no member"));
}

// Pins the nesting of the shipped scene files: an extra or missing wrapper node between the store
// layer and its rows makes this fail.
TEST_F(StoreTest, ItemStoreRowsSitThreeLevelsBelowTheRoot) {
    openNormalStore();
    Node* rows = normalRows();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->getParent()->getParent()->getParent(), normal_);
}

// One buying run on a single row. The row is an index into kRows, coins is the balance left after
// the presses, and time and price are the label texts expected at that point.
struct UpgradeCase {
    int row;
    int presses;
    int coins;
    const char* time;
    const char* price;
    float barThirds;   // 0 hidden
};

// Adds a parameter to the shared fixture, so each case runs with its own SetUp, data directory and
// fresh 10000 coins.
class StoreUpgradeTest : public StoreTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(StoreUpgradeTest, EachPurchaseChargesTheTablePriceAndMovesTheRow) {
    const UpgradeCase& c = GetParam();
    openNormalStore();
    NormalItemStoreMidLayer* rows = normalRows();
    ASSERT_NE(rows, nullptr);
    // Pressing the button found by its selector also checks that the row's table entry and the
    // scene file agree on the handler's name.
    MenuItem* buy = itemWithSelector(rows, NormalItemStoreMidLayer::kRows[c.row].buySelector);
    ASSERT_NE(buy, nullptr);
    for (int i = 0; i < c.presses; ++i) {
        buy->activate();
        frames(30);   // past the rest after a purchase
    }
    EXPECT_EQ(data()->getMoneyNum(), c.coins);
    EXPECT_EQ(text(normal_->getCoinLabel()), std::to_string(c.coins));
    EXPECT_EQ(text(rows->getTimeLabel(c.row)), c.time);
    EXPECT_EQ(text(rows->getPriceLabel(c.row)), c.price);
    Scale9Sprite* bar = rows->getLevelBar(c.row);
    EXPECT_EQ(bar->isVisible(), c.barThirds > 0);
    // The bar grows by thirds of its own full width: after two purchases it is 2/3 of
    // getFullBarSize(), after three the whole. A hidden bar has no width worth checking.
    if (c.barThirds > 0) {
        EXPECT_FLOAT_EQ(bar->getContentSize().width, rows->getFullBarSize(c.row).width * c.barThirds / 3.0f);
    }
    // The untouched rows must still ask the first price, which shows that a purchase moves only
    // its own row.
    for (int other = 0; other < NormalItemStoreMidLayer::kRowCount; ++other) {
        if (other != c.row) { EXPECT_EQ(text(rows->getPriceLabel(other)), "300"); }
    }
}

// The levels cost 300, 400 and 500, so 10000 becomes 9700, then 9300, then 8800. After the third
// purchase the price reads "-" and a fourth press charges nothing. The time text goes 1, 2, 3 and
// stays at 3 for the top level. Row and press count together must be unique, since Google Test
// builds the case names from them.
INSTANTIATE_TEST_SUITE_P(Rows, StoreUpgradeTest,
                         ::testing::Values(UpgradeCase{0, 1, 9700, "2", "400", 1},
                                           UpgradeCase{0, 2, 9300, "3", "500", 2},
                                           UpgradeCase{0, 3, 8800, "3", "-", 3},
                                           UpgradeCase{0, 4, 8800, "3", "-", 3},   // top: nothing more
                                           UpgradeCase{1, 1, 9700, "2", "400", 1},
                                           UpgradeCase{2, 2, 9300, "3", "500", 2},
                                           UpgradeCase{3, 3, 8800, "3", "-", 3},
                                           UpgradeCase{4, 1, 9700, "2", "400", 1},
                                           UpgradeCase{5, 3, 8800, "3", "-", 3}),
                         testsupport::namedBy([](const UpgradeCase& c) {
                             return "row " + std::to_string(c.row) + " presses " + std::to_string(c.presses);
                         }));

TEST_F(StoreTest, ItemStoreLevelTextMarksTheTopLevel) {
    openNormalStore();
    NormalItemStoreMidLayer* rows = normalRows();
    const std::vector<std::string> expected = {"Lv 0/3", "Lv 1/3", "Lv 2/3", "MAX"};
    // The label is read before each purchase, so the first pass sees level 0 and the last sees
    // "MAX" after three purchases. 300 + 400 + 500 coins fit in the fresh balance, so money never
    // stops the climb.
    for (size_t level = 0; level < expected.size(); ++level) {
        EXPECT_EQ(text(rows->getLevelLabel(2)), expected[level]);
        rows->onBuyLogoPressed(nullptr);
        frames(30);
    }
}

// 299 is one coin short of the first price. Balance, stored level, price text, bar and coin label
// are all checked, so a refusal that changed just the screen or just the data would show.
TEST_F(StoreTest, ItemStoreWithTooFewCoinsChangesNothing) {
    setCoins(299);
    openNormalStore();
    NormalItemStoreMidLayer* rows = normalRows();
    rows->onBuyCaiShenPressed(nullptr);
    frame();
    EXPECT_EQ(data()->getMoneyNum(), 299);
    EXPECT_EQ(data()->getItemLevel("ItemCaiShen"), 0);
    EXPECT_EQ(text(rows->getPriceLabel(5)), "300");
    EXPECT_FALSE(rows->getLevelBar(5)->isVisible());
    EXPECT_EQ(text(normal_->getCoinLabel()), "299");
}

// The second press comes 6 frames after the first, within the rest that follows a purchase, and
// must be ignored: one level, 300 coins. The third comes another 30 frames later and counts again.
TEST_F(StoreTest, ADoubleTapOnABuyButtonBuysOnce) {
    openNormalStore();
    NormalItemStoreMidLayer* rows = normalRows();
    MenuItem* buy = itemWithSelector(rows, "onBuyYueLaoPressed");
    buy->activate();
    frames(6);   // a tenth of a second later
    buy->activate();
    EXPECT_EQ(data()->getItemLevel("ItemYueLao"), 1);
    EXPECT_EQ(data()->getMoneyNum(), 9700);
    frames(30);
    buy->activate();
    EXPECT_EQ(data()->getItemLevel("ItemYueLao"), 2);
}

// The fixture gives each bar a different full width, so a width shared between rows would be
// caught. With levels 1, 2, 3, 1, 2 the expected widths are 90/3 = 30, 120 * 2/3 = 80, 150, 60/3 =
// 20 and 300 * 2/3 = 200.
TEST_F(StoreTest, ItemStoreBarsFollowTheirOwnFullWidths) {
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    // The name ties the class named in the scene file to the loader that builds it. The
    // dynamic_cast below depends on this, as it gives null for a node of another class.
    lib->registerNodeLoader("NormalItemStoreMidLayer", NormalItemStoreMidLayerLoader::loader());
    SceneReader reader(lib);
    auto* rows = dynamic_cast<NormalItemStoreMidLayer*>(
        reader.readNodeGraphFromFile(std::string(ZEPHYX_TEST_FIXTURES) + "/store/mid-bars.ccbi"));
    ASSERT_NE(rows, nullptr);
    const float full[] = {90, 120, 150, 60, 300};
    for (int row = 0; row < 5; ++row) {
        data()->addItem(NormalItemStoreMidLayer::kRows[row].itemName, row % 3 + 1);
    }
    // Levels were added straight to the player data, past the buy buttons, so the rows have to be
    // told to read them again.
    rows->updatePara();
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FLOAT_EQ(rows->getLevelBar(row)->getContentSize().width, full[row] * (row % 3 + 1) / 3.0f);
    }
}

TEST_F(StoreTest, ItemStoreFileLackingMembersIsReportedAndStillWorks) {
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("NormalItemStoreMidLayer", NormalItemStoreMidLayerLoader::loader());
    SceneReader reader(lib);
    auto* rows = dynamic_cast<NormalItemStoreMidLayer*>(
        reader.readNodeGraphFromFile(std::string(ZEPHYX_TEST_FIXTURES) + "/store/mid-bars.ccbi"));
    ASSERT_NE(rows, nullptr);
    // An incomplete file is reported, not rejected: the reader still returns the rows,
    // isComplete() turns false and the log names the members concerned.
    EXPECT_FALSE(rows->isComplete());
    EXPECT_TRUE(logged("has no member labelFuXingTime"));
    EXPECT_TRUE(logged("caiShenLevel is a Sprite"));   // the wrong kind stays unbound
    // Row 5 is the CaiShen row. Its member exists in the file but is of another type, so the
    // getter gives null just as for an absent member.
    EXPECT_EQ(rows->getLevelBar(5), nullptr);
    // Not inside a store layer: buying still works and only the balance refresh is skipped.
    Scene* scene = Scene::create();
    scene->addChild(rows);
    Director::getInstance()->replaceScene(scene);
    frame();
    // The rows sit directly in a scene with no store layer above them. The purchase must go
    // through, since it works on the player data and doesn't need the balance label.
    itemWithSelector(rows, "onBuyFuXingPressed")->activate();
    EXPECT_EQ(data()->getItemLevel("ItemFuXing"), 1);
    EXPECT_TRUE(logged("not inside a NormalItemStoreLayer"));
}

// --- boosters store ---------------------------------------------------------------------

TEST_F(StoreTest, BoostersStoreShowsAFreshPlayer) {
    openGuideStore();
    GuideItemStoreMidLayer* rows = guide_->getMidLayer();
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->isComplete());
    EXPECT_EQ(rows->getParent()->getParent()->getParent(), guide_);
    EXPECT_EQ(text(guide_->getCoinLabel()), "10000");
    for (int i = 0; i < GuideItemStoreMidLayer::kRowCount; ++i) {
        EXPECT_EQ(text(rows->getNumLabel(i)), "0");
        EXPECT_EQ(text(rows->getPriceLabel(i)), "400");
    }
}

// One shopping run in the boosters store. rowsBought lists kRows indexes in the order pressed and
// may repeat a row; counts holds the stock expected per row at the end.
struct GuideCase {
    int coins;
    std::vector<int> rowsBought;
    int coinsAfter;
    int counts[3];
};

class StoreGuideTest : public StoreTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(StoreGuideTest, BuyingShowsStockAndBalanceAtOnce) {
    const GuideCase& c = GetParam();
    setCoins(c.coins);
    openGuideStore();
    GuideItemStoreMidLayer* rows = guide_->getMidLayer();
    for (int r : c.rowsBought) {
        itemWithSelector(rows, GuideItemStoreMidLayer::kRows[r].buySelector)->activate();
        // Half a second between presses, so that a repeated row, as in {0, 0}, counts as two
        // purchases and not as a double tap.
        frames(30);
    }
    EXPECT_EQ(data()->getMoneyNum(), c.coinsAfter);
    EXPECT_EQ(text(guide_->getCoinLabel()), std::to_string(c.coinsAfter));
    // Label and player data are compared with the same number, so a label that lags behind the
    // stock fails even when the purchase itself worked.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(rows->getNumLabel(i)), std::to_string(c.counts[i]));
        EXPECT_EQ(data()->getGuideItemNum(GuideItemStoreMidLayer::kRows[i].itemName), c.counts[i]);
    }
}

// Each booster costs 400, and the price doesn't rise with stock: two of the same leave 9200 and
// three different ones leave 8800. 399 is one coin short, so nothing is bought. 400 pays for the
// first of two presses on row 2, and the second is refused at a balance of 0.
INSTANTIATE_TEST_SUITE_P(Purchases, StoreGuideTest,
                         ::testing::Values(GuideCase{10000, {0, 0}, 9200, {2, 0, 0}},
                                           GuideCase{10000, {0, 1, 2}, 8800, {1, 1, 1}},
                                           GuideCase{399, {0, 1, 2}, 399, {0, 0, 0}},
                                           GuideCase{400, {2, 2}, 0, {0, 0, 1}},
                                           GuideCase{0, {1}, 0, {0, 0, 0}}),
                         testsupport::namedBy([](const GuideCase& c) {
                             std::string rows;
                                 for (int r : c.rowsBought) rows += " " + std::to_string(r);
                                 return "coins " + std::to_string(c.coins) + " rows" + rows;
                         }));

TEST_F(StoreTest, BoostersStoreWithoutItsPanelIsReportedAndStillShowsTheBalance) {
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("GuideItemStoreLayer", GuideItemStoreLayerLoader::loader());
    SceneReader reader(lib);
    auto* store = dynamic_cast<GuideItemStoreLayer*>(
        reader.readNodeGraphFromFile(std::string(ZEPHYX_TEST_FIXTURES) + "/store/guide-no-container.ccbi"));
    ASSERT_NE(store, nullptr);
    // The fixture has no panel, so there is no mid layer to find. The coin label belongs to the
    // store layer itself and must still be filled.
    EXPECT_EQ(store->getMidLayer(), nullptr);
    EXPECT_TRUE(logged("midLayer_ is NULL"));
    EXPECT_EQ(text(store->getCoinLabel()), "10000");
    store->updateItemLabel();   // nothing to fill, no crash
}

// Buys one level for 300 first, so the 9700 on the other tab proves that both stores read the same
// player data.
TEST_F(StoreTest, StoresSwitchTabsAndKeepTheBalance) {
    openNormalStore();
    normalRows()->onBuyVoltraPressed(nullptr);
    itemWithSelector(normal_, "onGuideItemPressed")->activate();
    frames(2);
    // The switch builds a new screen, so the layer is searched for in the running scene.
    auto* guide = findFirst<GuideItemStoreLayer>(Director::getInstance()->getRunningScene());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(text(guide->getCoinLabel()), "9700");
    itemWithSelector(guide, "onNormalItemPressed")->activate();
    frames(2);
    auto* normal = findFirst<NormalItemStoreLayer>(Director::getInstance()->getRunningScene());
    ASSERT_NE(normal, nullptr);
    // Tabs replace each other. A count above 1 would mean that each switch leaves another store on
    // the stack.
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

// --- purchases that cannot be saved -----------------------------------------------------

struct UnsavedCase {
    const char* what;
    // A plain function pointer is enough because the lambdas given below capture nothing.
    int (*buy)();
};

class StoreUnsavedTest : public StoreTest, public ::testing::WithParamInterface<UnsavedCase> {};

// Each kind of purchase is tried while saving fails, and memory and disk must both end up as
// before. The two purchases made first cost 300 and 400, so the balance to return to is 9300, and
// there is something owned that a careless undo could wipe.
TEST_P(StoreUnsavedTest, APurchaseThatCannotBeSavedIsUndone) {
    data()->upgradeNormalItem("ItemLogo");   // something owned already, saved
    data()->buyGuideItem("ItemJet");
    const int coins = data()->getMoneyNum();
    // Held by pointer so that the fault can be lifted in the middle of the test. It begins only
    // after the first two purchases are on disk.
    auto fs = std::make_unique<testsupport::FaultyFileSystem>();
    fs->fail(testsupport::FaultyFileSystem::Op::Rename, EIO);
    EXPECT_EQ(GetParam().buy(), StorePurchase::kNotSaved);
    EXPECT_EQ(data()->getMoneyNum(), coins);
    // All kinds are checked whichever one was tried: Logo must fall back to 1 and not to 0, while
    // Voltra, not owned before, must return to 0.
    EXPECT_EQ(data()->getItemLevel("ItemLogo"), 1);
    EXPECT_EQ(data()->getItemLevel("ItemVoltra"), 0);
    EXPECT_EQ(data()->getGuideItemNum("ItemJet"), 1);
    EXPECT_EQ(data()->getSavestarNum(), 0);
    EXPECT_TRUE(logged("could not be saved"));
    // The fault is lifted before the restart, so the reload works on the ordinary file system and
    // shows what the failed save left on disk.
    fs.reset();
    restart();
    EXPECT_EQ(data()->getMoneyNum(), coins);
    EXPECT_EQ(data()->getItemLevel("ItemLogo"), 1);
    EXPECT_EQ(data()->getGuideItemNum("ItemJet"), 1);
}

// Covers an upgrade of an owned item, the first level of a new one, a booster already in stock and
// save stars, since each changes a different part of the player data that must be put back.
INSTANTIATE_TEST_SUITE_P(Kinds, StoreUnsavedTest,
                         ::testing::Values(UnsavedCase{"upgrade", [] { return StorePurchase::upgradeNormalItem("ItemLogo"); }},
                                           UnsavedCase{"first level", [] { return StorePurchase::upgradeNormalItem("ItemVoltra"); }},
                                           UnsavedCase{"booster", [] { return StorePurchase::buyGuideItem("ItemJet"); }},
                                           UnsavedCase{"save stars", [] { return StorePurchase::buySavestar(5, 1200); }}),
                         testsupport::namedBy([](const UnsavedCase& c) {
                             return std::string(c.what);
                         }));

TEST_F(StoreTest, APurchaseKeepsChargeAndEffectAfterARestart) {
    // Zero means success. ASSERT stops the test at once, as the sums below make sense only if all
    // three purchases went through.
    ASSERT_EQ(StorePurchase::upgradeNormalItem("ItemSilverVoltra"), 0);
    ASSERT_EQ(StorePurchase::buyGuideItem("ItemBigFuXing"), 0);
    ASSERT_EQ(StorePurchase::buySavestar(1, 3000), 0);
    restart();   // no periodic check, no quit: only what was written at once
    // 300 + 400 + 3000 is 3700, so 6300 must be left. Checking charge and goods together catches a
    // save that holds only one of the two.
    EXPECT_EQ(data()->getMoneyNum(), 10000 - 300 - 400 - 3000);
    EXPECT_EQ(data()->getItemLevel("ItemSilverVoltra"), 1);
    EXPECT_EQ(data()->getGuideItemNum("ItemBigFuXing"), 1);
    EXPECT_EQ(data()->getSavestarNum(), 1);
}

// --- save-star shop --------------------------------------------------------------------

TEST_F(StoreTest, ShopListsTheThreeOffersWithWholePrices) {
    BuySavestarLayer* shop = openShop();
    ASSERT_NE(shop->getTableView(), nullptr);
    const char* pics[] = {"icon-savestar1.png", "icon-savestar5.png", "icon-savestar12.png"};
    const char* prices[] = {"3000", "12000", "25000"};
    const int nums[] = {1, 5, 12};
    // The loop below indexes three-entry arrays, so a different number of offers ends the test
    // here.
    ASSERT_EQ(shop->numberOfCellsInTableView(shop->getTableView()), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        BuySavestarItem* r = row(shop, i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->getPicName(), pics[i]);
        EXPECT_EQ(text(r->getPriceLabel()), prices[i]);
        EXPECT_EQ(r->getGoodsNum(), nums[i]);
        EXPECT_NE(r->getGoodsPicNode()->getChildByTag(BuySavestarItem::kPictureTag), nullptr);
    }
    EXPECT_FALSE(logged("has no member"));
}

// One confirmed purchase. The offer is the row index: 0 is 1 star for 3000, 1 is 5 stars for 12000
// and 2 is 12 stars for 25000.
struct ShopCase {
    int coins;
    unsigned offer;
    bool succeeds;
    int coinsAfter;
    int starsAfter;
};

class StoreShopTest : public StoreTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(StoreShopTest, ConfirmedPurchaseIsAnsweredAndClosingTheAnswerLeaves) {
    const ShopCase& c = GetParam();
    setCoins(c.coins);
    BuySavestarLayer* shop = openShop();
    // BuyComplete pops the scene that owns the shop, and the test calls it twice. The extra
    // reference keeps the layer valid until the release at the end.
    shop->retain();
    row(shop, c.offer)->getBuyButton()->activate();
    frame();
    EXPECT_EQ(shop->getSelectedIndex(), static_cast<int>(c.offer));
    answerConfirm(shop, true);
    EXPECT_EQ(data()->getMoneyNum(), c.coinsAfter);
    EXPECT_EQ(data()->getSavestarNum(), c.starsAfter);
    // After ok the confirm dialog must be gone and exactly one answer shown, either success or too
    // few coins, never both.
    EXPECT_EQ(countOf<BuyConfirmDlg>(shop), 0);
    EXPECT_EQ(countOf<BuySuccDialog>(shop), c.succeeds ? 1 : 0);
    EXPECT_EQ(countOf<BuyFaildLackCoinDlg>(shop), c.succeeds ? 0 : 1);
    shop->BuyComplete(nullptr);
    shop->BuyComplete(nullptr);   // a second close must not pop the screen below
    frame();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), home_);
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
    shop->release();
}

// A balance equal to the price is enough (3000 leaves 0), while 2999 is refused. 10000 can't pay
// the 12000 of offer 1, and 40000 - 25000 leaves 15000 with 12 stars.
INSTANTIATE_TEST_SUITE_P(Offers, StoreShopTest,
                         ::testing::Values(ShopCase{10000, 0, true, 7000, 1},
                                           ShopCase{10000, 1, false, 10000, 0},
                                           ShopCase{3000, 0, true, 0, 1},
                                           ShopCase{2999, 0, false, 2999, 0},
                                           ShopCase{40000, 2, true, 15000, 12},
                                           ShopCase{0, 0, false, 0, 0}),
                         testsupport::namedBy([](const ShopCase& c) {
                             return "coins " + std::to_string(c.coins) + " offer " + std::to_string(c.offer);
                         }));

TEST_F(StoreTest, ShopShowsNewTotalsRightAfterAPurchase) {
    BuySavestarLayer* shop = openShop();
    row(shop, 0)->getBuyButton()->activate();
    frame();
    answerConfirm(shop, true);
    std::string coinText, starText;
    // Walks the tree with its own stack and picks the two total labels by node name. A label that
    // isn't found leaves its string empty, and the comparison below then fails.
    std::vector<Node*> stack = {shop};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->getName() == "label_totalCoins") coinText = text(n);
        if (n->getName() == "label_totalSavestar") starText = text(n);
        for (Node* c : n->getChildren()) stack.push_back(c);
    }
    EXPECT_EQ(coinText, "7000");
    EXPECT_EQ(starText, "1");
}

TEST_F(StoreTest, ShopCancelChangesNothingAndStaysOpen) {
    BuySavestarLayer* shop = openShop();
    row(shop, 0)->getBuyButton()->activate();
    frame();
    answerConfirm(shop, false);
    EXPECT_EQ(data()->getMoneyNum(), 10000);
    EXPECT_EQ(data()->getSavestarNum(), 0);
    // Counts the dialog base class, so neither the confirm dialog nor an answer dialog may remain
    // after cancel.
    EXPECT_EQ(countOf<DialogLayer>(shop), 0);
    EXPECT_FALSE(shop->isDialogOpen());
    // Two scenes, home and shop: cancelling closes the dialog but doesn't pop the shop.
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 2u);
    // and a new purchase can start
    row(shop, 1)->getBuyButton()->activate();
    frame();
    EXPECT_EQ(countOf<BuyConfirmDlg>(shop), 1);
    EXPECT_EQ(shop->getSelectedIndex(), 1);
}

// The first press wins. A double tap opens no second dialog, and pressing offer 2 doesn't change
// the pending offer, so ok charges 3000 of 40000 for offer 0 and leaves 37000.
TEST_F(StoreTest, ShopTakesOneBuyPressUntilTheDialogIsAnswered) {
    setCoins(40000);
    BuySavestarLayer* shop = openShop();
    row(shop, 0)->getBuyButton()->activate();
    row(shop, 0)->getBuyButton()->activate();   // double tap
    row(shop, 2)->getBuyButton()->activate();   // another offer before the answer
    frame();
    EXPECT_EQ(countOf<BuyConfirmDlg>(shop), 1);
    EXPECT_EQ(shop->getSelectedIndex(), 0);
    answerConfirm(shop, true);
    EXPECT_EQ(data()->getSavestarNum(), 1);
    EXPECT_EQ(data()->getMoneyNum(), 37000);
    // The answer dialog blocks new purchases just as the confirm dialog does, until it is closed.
    row(shop, 1)->getBuyButton()->activate();   // while the answer is shown
    frame();
    EXPECT_EQ(countOf<BuyConfirmDlg>(shop), 0);
}

TEST_F(StoreTest, ShopDialogSwallowsTapsOnTheListBelow) {
    BuySavestarLayer* shop = openShop();
    row(shop, 0)->getBuyButton()->activate();
    frame();
    // A tap on the last offer's buy button, which the dialog's clear backdrop lets show through.
    const Vec2 p(327, 142);
    // Cleared after the first press, so that a handler line in the log can only come from the
    // injected tap.
    clearLog();
    Input::getInstance()->injectTouchBegan(p);
    Input::getInstance()->injectTouchEnded(p);
    frames(2);
    EXPECT_FALSE(logged("BuySavestarItem::onBuySavestar")) << "the tap reached the list";
    // The tap lands on offer 2, so an index still at 0 shows that it didn't change the pending
    // purchase.
    EXPECT_EQ(shop->getSelectedIndex(), 0);
    EXPECT_EQ(countOf<BuyConfirmDlg>(shop), 1);
}

TEST_F(StoreTest, ShopReturnPopsOnceBackToTheOpeningScreen) {
    BuySavestarLayer* shop = openShop();
    MenuItem* back = itemWithSelector(shop, "onReturn");
    ASSERT_NE(back, nullptr);
    // Leaving pops the scene that owns the button, and the test presses it twice, so it holds its
    // own reference meanwhile.
    back->retain();
    back->activate();
    back->activate();
    back->release();
    frame();
    // Both presses come before the next frame. A second pop would take home_ off the stack as well
    // and leave nothing to run, hence the check that the director isn't ending.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), home_);
    EXPECT_FALSE(Director::getInstance()->isEnding());
}

// The fixture's window is small enough that a cell is taken back and used again. A reused row must
// carry nothing over from the offer it showed before.
TEST_F(StoreTest, ShopReusedCellShowsItsNewOffer) {
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    lib->registerNodeLoader("BuySavestarLayer", BuySavestarLayerLoader::loader());
    SceneReader reader(lib);
    auto* shop = dynamic_cast<BuySavestarLayer*>(
        reader.readNodeGraphFromFile(std::string(ZEPHYX_TEST_FIXTURES) + "/store/shop-one-cell.ccbi"));
    ASSERT_NE(shop, nullptr);
    // The fixture also lacks the two total labels: that is logged, and the list still works.
    EXPECT_TRUE(logged("label_totoalSavestar is null"));
    EXPECT_TRUE(logged("label_totoalCoins is NULL"));
    TableView* list = shop->getTableView();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->cellAtIndex(0), nullptr);
    BuySavestarItem* first = row(shop, 0);
    ASSERT_NE(first, nullptr);
    // Scroll to the far end: the first cell leaves the window and comes back as the last.
    for (const Vec2& end : {list->minContainerOffset(), list->maxContainerOffset()}) {
        list->setContentOffset(end);
        if (list->cellAtIndex(2)) break;
    }
    ASSERT_NE(list->cellAtIndex(2), nullptr);
    ASSERT_EQ(list->cellAtIndex(0), nullptr);
    BuySavestarItem* last = row(shop, 2);
    // Comparing pointers proves the reuse. With a newly made row, the checks below would say
    // nothing about leftovers.
    ASSERT_EQ(last, first) << "the list did not reuse its cell";
    EXPECT_EQ(last->getPicName(), "icon-savestar12.png");
    EXPECT_EQ(text(last->getPriceLabel()), "25000");
    EXPECT_EQ(last->getGoodsNum(), 12);
    // Exactly one child: the old picture must be removed, not covered by the new one.
    EXPECT_EQ(last->getGoodsPicNode()->getChildrenCount(), 1u);
}

TEST_F(StoreTest, ShopRowWithAnUnknownPictureShowsNone) {
    BuySavestarLayer* shop = openShop();
    BuySavestarItem* r = row(shop, 0);
    // The row already shows a valid picture. A name that can't be found must take that picture
    // away, so the row doesn't go on advertising another offer, and a later valid name must work
    // again.
    r->setGoodsPic("icon-savestar99.png");
    EXPECT_TRUE(logged("can not find the picName for sprite"));
    EXPECT_EQ(r->getGoodsPicNode()->getChildByTag(BuySavestarItem::kPictureTag), nullptr);
    EXPECT_EQ(r->getPicName(), "");
    r->setGoodsPic("icon-savestar5.png");
    EXPECT_NE(r->getGoodsPicNode()->getChildByTag(BuySavestarItem::kPictureTag), nullptr);
}

}  // namespace

namespace {

// One direct call on the player data: the balance before, the number of stars and their price,
// then the expected return code, balance and stars.
struct SavestarCodeCase {
    int coins, num, price, code, coinsAfter, starsAfter;
};

class StoreSavestarCodeTest : public StoreTest, public ::testing::WithParamInterface<SavestarCodeCase> {};

// Calls the data manager without the shop screens, so the raw return codes can be seen.
TEST_P(StoreSavestarCodeTest, SaveStarPurchaseCodesFollowTheOtherPurchases) {
    const SavestarCodeCase& c = GetParam();
    setCoins(c.coins);
    EXPECT_EQ(data()->buySavestar(c.num, c.price), c.code);
    EXPECT_EQ(data()->getMoneyNum(), c.coinsAfter);
    EXPECT_EQ(data()->getSavestarNum(), c.starsAfter);
    // Holds for refused purchases too: they change nothing, so nothing may be left waiting for a
    // later save.
    EXPECT_FALSE(data()->isDataChanged()) << "charge and stars are written at once";
}

// Exactly 3000 coins give code 0. One coin short gives -2, while an empty balance has its own
// code, -1. A count or a price of zero gives -4 even though the money would be enough.
INSTANTIATE_TEST_SUITE_P(Codes, StoreSavestarCodeTest,
                         ::testing::Values(SavestarCodeCase{3000, 1, 3000, 0, 0, 1},
                                           SavestarCodeCase{2999, 1, 3000, -2, 2999, 0},
                                           SavestarCodeCase{0, 1, 3000, -1, 0, 0},
                                           SavestarCodeCase{10000, 0, 3000, -4, 10000, 0},
                                           SavestarCodeCase{10000, 5, 0, -4, 10000, 0}),
                         testsupport::namedBy([](const SavestarCodeCase& c) {
                             return "coins " + std::to_string(c.coins) + " buy " + std::to_string(c.num) + " at " + std::to_string(c.price);
                         }));

}  // namespace

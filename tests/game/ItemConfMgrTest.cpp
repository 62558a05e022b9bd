/*
 * Checks the item table through its queries: price, added time, raw record and object kind, for
 * valid levels as well as for names and levels it does not hold. The tests go through one shared
 * ItemConfMgr, so a test that writes into a record destroys the instance before it ends. Records
 * are read through a helper that turns absent values into a fixed text, which lets one list of
 * cases cover both hits and misses. Autoreleased objects are drained after each test, because no
 * frame does it.
 */
#include <gtest/gtest.h>

#include "config/ItemConfMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace {
using engine::Dictionary;
using engine::String;

ItemConfMgr* conf() { return ItemConfMgr::instance(); }

// No frame runs here, so nothing else drains what the table handed out.
class ItemConfMgrTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->drain(); }
};

std::string field(Dictionary* record, const char* key) {
    auto* s = record ? dynamic_cast<String*>(record->objectForKey(std::string(key))) : nullptr;
    return s ? s->getString() : "<none>";
}

struct LevelCase {
    const char* item;
    int level;
    int price;
    // Negative values are codes: -3 for a record without an added time, -2 for a known item at a
    // level it lacks, -1 for an unknown name. The price uses -2 and -1 in the same way.
    int addTime;
    const char* typeName;
    const char* actionName;
};

TEST_F(ItemConfMgrTest, EveryLevelAndEveryOutOfRangeQuery) {
    const LevelCase cases[] = {
        {"ItemLogo", 1, 300, 1, "action", "actionLogoBoost"},
        {"ItemLogo", 3, 500, 3, "action", "actionLogoBoost"},
        {"ItemSilverVoltra", 2, 400, 2, "action", "actionSilverVoltraBoost"},
        {"ItemVoltra", 1, 300, 1, "action", "actionVoltraBloom"},
        {"ItemVoltra", 3, 500, 3, "action", "actionVoltraBloom"},
        {"ItemYueLao", 1, 300, 1, "buff", "<none>"},
        {"ItemCaiShen", 3, 500, 3, "buff", "<none>"},
        {"ItemFuXing", 2, 400, 2, "buff", "<none>"},
        {"ItemJet", 1, 400, -3, "buff", "<none>"},
        {"ItemBigFuXing", 1, 400, -3, "buff", "<none>"},
        {"ItemBigCaiShen", 1, 400, -3, "buff", "<none>"},
        // out of range: no level 0, none above 3 (above 1 for guide items), unknown names
        {"ItemVoltra", 0, -2, -2, "<none>", "<none>"},
        {"ItemVoltra", 4, -2, -2, "<none>", "<none>"},
        {"ItemLogo", -1, -2, -2, "<none>", "<none>"},
        {"ItemJet", 2, -2, -2, "<none>", "<none>"},
        {"ItemNoSuch", 1, -1, -1, "<none>", "<none>"},
        {"", 1, -1, -1, "<none>", "<none>"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " level " + std::to_string(c.level));
        EXPECT_EQ(conf()->getItemPrice(c.item, c.level), c.price);
        EXPECT_EQ(conf()->getItemAddTime(c.item, c.level), c.addTime);
        Dictionary* record = conf()->getArgDict(c.item, c.level);
        // The error codes are negative, so a positive price in the case also says that a record
        // must exist.
        EXPECT_EQ(record != nullptr, c.price > 0);
        EXPECT_EQ(field(record, "typeName"), c.typeName);
        EXPECT_EQ(field(record, "ActionName"), c.actionName);
    }
    EXPECT_EQ(conf()->getArgDict(static_cast<const char*>(nullptr), 1), nullptr);
}

// The record holds the bonus as text with its suffix, so a reader has to parse it. ItemJet has no
// such key, which matches the -3 that getItemAddTime gives for it.
TEST_F(ItemConfMgrTest, BonusTextKeepsItsFloatForm) {
    EXPECT_EQ(field(conf()->getArgDict("ItemLogo", 2), "ActionTimeAddValue"), "2.0f");
    EXPECT_EQ(field(conf()->getArgDict("ItemJet", 1), "ActionTimeAddValue"), "<none>");
}

TEST_F(ItemConfMgrTest, ItemsDoNotShareRecords) {
    const char* gods[] = {"ItemYueLao", "ItemCaiShen", "ItemFuXing"};
    const char* guides[] = {"ItemBigCaiShen", "ItemBigFuXing", "ItemJet"};
    // Pointers are compared because contents can be equal: ItemYueLao and ItemCaiShen both cost
    // 300 at level 1. Starting j at i + 1 gives the pairs (0,1), (0,2) and (1,2) within a group.
    for (const char** group : {gods, guides})
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_NE(conf()->getArgDict(group[i], 1), conf()->getArgDict(group[j], 1));
    // If the two items shared a record, the 999 written here would show up as the price of
    // ItemCaiShen.
    conf()->getArgDict("ItemYueLao", 1)->setObject(String::create("999"), "Cost");
    EXPECT_EQ(conf()->getItemPrice("ItemCaiShen", 1), 300);
    ItemConfMgr::destroyInstanceForTests();   // the next test gets the pristine table
    EXPECT_EQ(conf()->getItemPrice("ItemYueLao", 1), 300);
}

// The match is on case and length: "itemlogo" and "ItemLogo " with a trailing space both fall to
// 23, like the empty name.
TEST_F(ItemConfMgrTest, GameObjectKindsByExactName) {
    const std::pair<const char*, int> cases[] = {
        {"ItemVoltra", 3}, {"ItemSilverVoltra", 4}, {"ItemLogo", 6}, {"ItemYueLao", 9},
        {"ItemCaiShen", 10}, {"ItemFuXing", 11}, {"ItemJet", 18}, {"ItemBigFuXing", 19},
        {"ItemBigCaiShen", 20}, {"", 23}, {"itemlogo", 23}, {"ItemLogo ", 23}};
    for (const auto& c : cases) EXPECT_EQ(conf()->getGameObjectIdByItemNameStr(c.first), c.second) << c.first;
}

TEST_F(ItemConfMgrTest, TableHoldsNineItemsInBuildOrder) {
    const std::vector<std::string> expected = {"ItemLogo", "ItemSilverVoltra", "ItemVoltra",
        "ItemYueLao", "ItemCaiShen", "ItemFuXing", "ItemBigCaiShen", "ItemBigFuXing", "ItemJet"};
    // Comparing vectors checks the order as well as the names, so an added item or a changed build
    // order fails here.
    EXPECT_EQ(conf()->getItemConfDict()->allKeys(), expected);
}
}  // namespace

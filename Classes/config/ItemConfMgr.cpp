/*
 * Holds a table of item prices and bonuses built in code, and answers questions about it. The
 * table nests item name, then level, then a record of strings; loadConf() fills it when instance()
 * first creates the manager. The price and bonus getters fetch a string through lookUp() and turn
 * it into a whole number, while getArgDict() hands out the record itself. The object ids come from
 * a separate list and do not depend on the level.
 */
#include "config/ItemConfMgr.h"

#include <cstdlib>
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

using namespace engine;

namespace {
struct ItemKind {
    const char* name;
    int gameObjectId;
};
// Exact names in the order they are matched; world-object kinds of the items.
const ItemKind kItemKinds[] = {
    {"ItemVoltra", 3},   {"ItemSilverVoltra", 4}, {"ItemLogo", 6},
    {"ItemYueLao", 9},   {"ItemCaiShen", 10},     {"ItemFuXing", 11},
    {"ItemJet", 18},     {"ItemBigFuXing", 19},   {"ItemBigCaiShen", 20},
};
// The answer for a name that is not in kItemKinds.
const int kGameObjectUnknown = 23;

// Both arrays are indexed by level minus one and need an entry for each level that
// makeNormalLevels() builds.
const char* const kCosts[] = {"300", "400", "500"};
const char* const kAddValues[] = {"1.0f", "2.0f", "3.0f"};

// A null actionName or addValue leaves its key out of the record, which lookUp() later reports as
// -3.
Dictionary* makeRecord(const char* cost, const char* typeName, const char* actionName,
                       const char* addValue) {
    Dictionary* record = Dictionary::create();
    record->setObject(String::create(cost), "Cost");
    record->setObject(String::create(typeName), "typeName");
    if (actionName) record->setObject(String::create(actionName), "ActionName");
    if (addValue) record->setObject(String::create(addValue), "ActionTimeAddValue");
    return record;
}

// Three levels; every item gets its own records so a change to one leaves the others.
Dictionary* makeNormalLevels(const char* typeName, const char* actionName) {
    // Levels are keyed from 1: level 2 takes index 1, so it costs "400" and adds "2.0f".
    Dictionary* levels = Dictionary::create();
    for (int i = 0; i < 3; ++i)
        levels->setObject(makeRecord(kCosts[i], typeName, actionName, kAddValues[i]), long(i + 1));
    return levels;
}

// Guide items have level 1 only and no bonus, so asking for their added time gives -3 and asking
// for level 2 gives -2.
Dictionary* makeGuideLevels() {
    Dictionary* levels = Dictionary::create();
    levels->setObject(makeRecord("400", "buff", nullptr, nullptr), 1L);
    return levels;
}

// Digits before the point, as the table writes bonuses like "2.0f".
int leadingInteger(const std::string& text) {
    // strtol stops at the first character that is no digit, so "2.0f" gives 2; text without
    // leading digits gives 0.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}
}  // namespace

ItemConfMgr* ItemConfMgr::ms_instance = nullptr;

ItemConfMgr* ItemConfMgr::instance() {
    if (!ms_instance) {
        ms_instance = new ItemConfMgr();
        ms_instance->init();
    }
    return ms_instance;
}

// Clearing the pointer makes the next instance() build a new table. Pointers to the old manager
// must not be used afterwards.
void ItemConfMgr::destroyInstanceForTests() {
    delete ms_instance;
    ms_instance = nullptr;
}

ItemConfMgr::ItemConfMgr() = default;

ItemConfMgr::~ItemConfMgr() = default;

bool ItemConfMgr::init() {
    loadConf();
    return true;
}

void ItemConfMgr::loadConf() {
    itemConfDict_ = Dictionary::create();
    itemConfDict_->setObject(makeNormalLevels("action", "actionLogoBoost"), "ItemLogo");
    itemConfDict_->setObject(makeNormalLevels("action", "actionSilverVoltraBoost"), "ItemSilverVoltra");
    itemConfDict_->setObject(makeNormalLevels("action", "actionVoltraBloom"), "ItemVoltra");
    for (const char* god : {"ItemYueLao", "ItemCaiShen", "ItemFuXing"})
        itemConfDict_->setObject(makeNormalLevels("buff", nullptr), god);
    for (const char* guide : {"ItemBigCaiShen", "ItemBigFuXing", "ItemJet"})
        itemConfDict_->setObject(makeGuideLevels(), guide);
}

// Null for a null name, an unknown item or a level it lacks. A dynamic_cast of null is null, so
// one test covers both a missing entry and one of the wrong type.
Dictionary* ItemConfMgr::getArgDict(const char* itemName, int level) const {
    if (!itemName || !itemConfDict_) return nullptr;
    auto* levels = dynamic_cast<Dictionary*>(itemConfDict_->objectForKey(std::string(itemName)));
    if (!levels) return nullptr;
    return dynamic_cast<Dictionary*>(levels->objectForKey(long(level)));
}

// Tells failures apart: -1 for an unknown item, -2 for a missing level, -3 for a missing key.
// *value is written only when the result is 0. The table must already be loaded, as instance()
// ensures.
int ItemConfMgr::lookUp(const std::string& itemName, int level, const char* key,
                        std::string* value) const {
    auto* levels = dynamic_cast<Dictionary*>(itemConfDict_->objectForKey(itemName));
    if (!levels) return -1;
    auto* record = dynamic_cast<Dictionary*>(levels->objectForKey(long(level)));
    if (!record) return -2;
    auto* text = dynamic_cast<String*>(record->objectForKey(std::string(key)));
    if (!text) return -3;
    *value = text->getString();
    return 0;
}

// A negative result is lookUp()'s error code, not a price, so check the sign before charging it.
int ItemConfMgr::getItemPrice(const std::string& itemName, int level) const {
    std::string text;
    const int rc = lookUp(itemName, level, "Cost", &text);
    return rc != 0 ? rc : leadingInteger(text);
}

int ItemConfMgr::getItemAddTime(const std::string& itemName, int level) const {
    std::string text;
    const int rc = lookUp(itemName, level, "ActionTimeAddValue", &text);
    return rc != 0 ? rc : leadingInteger(text);
}

// The match is exact and case-sensitive.
int ItemConfMgr::getGameObjectIdByItemNameStr(const std::string& itemName) const {
    for (const ItemKind& kind : kItemKinds)
        if (itemName == kind.name) return kind.gameObjectId;
    return kGameObjectUnknown;
}

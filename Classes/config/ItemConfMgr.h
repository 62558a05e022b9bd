#pragma once
// The built-in item economy: every purchasable item's levels, the coin price of each
// level and what the level gives the hero. Built in code on first use; no file is read.
//   item name -> (level number -> record {"Cost", "typeName", ["ActionName"], ["ActionTimeAddValue"]})
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

class ItemConfMgr {
public:
    static ItemConfMgr* instance();
    static void destroyInstanceForTests();

    engine::Dictionary* getItemConfDict() const { return itemConfDict_.get(); }
    // The level record, or nullptr for an unknown item or a level it does not have
    // (0, or above its last level): callers must check before reading it.
    engine::Dictionary* getArgDict(const char* itemName, int level) const;
    engine::Dictionary* getArgDict(const std::string& itemName, int level) const {
        return getArgDict(itemName.c_str(), level);
    }
    // "Cost" as an integer; -1 unknown item, -2 no such level, -3 no "Cost".
    int getItemPrice(const std::string& itemName, int level) const;
    // "ActionTimeAddValue" as an integer (digits before the point); -1 unknown item,
    // -2 no such level, -3 no bonus value.
    int getItemAddTime(const std::string& itemName, int level) const;
    // The world-object kind the item belongs to; 23 (unknown) when nothing matches.
    int getGameObjectIdByItemNameStr(const std::string& itemName) const;

private:
    ItemConfMgr();
    ~ItemConfMgr();
    bool init();
    void loadConf();
    // -1 / -2 / -3 as for the price, 0 with *value set when the key holds text.
    int lookUp(const std::string& itemName, int level, const char* key, std::string* value) const;

    static ItemConfMgr* ms_instance;
    engine::RefPtr<engine::Dictionary> itemConfDict_;
};

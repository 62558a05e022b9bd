/*
 * Notes the balance and, where needed, the item's level or stock, lets ZephyxDataMgr buy, and puts
 * the noted values back when the manager reports success but still holds unsaved changes. The
 * notes must be taken before the buy call, because it overwrites the old values. Goods are taken
 * back first, then the coins.
 */
#include "store/StorePurchase.h"

#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

// A write that failed leaves the data marked changed (it is retried later).
bool notSaved(ZephyxDataMgr* data, int rc, const std::string& what) {
    // A non-zero code means no purchase was made, so there is nothing to undo and the caller
    // passes that code on.
    if (rc != 0 || !data->isDataChanged()) return false;
    logError("StorePurchase: buying %s could not be saved, the purchase is undone", what.c_str());
    return true;
}

// Works from the balance and needs no price: with 500 coins before and 380 now, 120 go back. If
// the balance did not drop, nothing is added.
void refund(ZephyxDataMgr* data, int moneyBefore) {
    const int charged = moneyBefore - data->getMoneyNum();
    if (charged > 0) data->addMoney(charged);
}

}  // namespace

int StorePurchase::upgradeNormalItem(const std::string& itemName) {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    const int moneyBefore = data->getMoneyNum();
    const int levelBefore = data->getItemLevel(itemName);
    const int rc = data->upgradeNormalItem(itemName);
    if (!notSaved(data, rc, itemName)) return rc;
    // Level 0 beforehand means the purchase created the item, so it is removed; a step from 2 to 3
    // is set back to 2.
    if (levelBefore == 0) data->removeItem(itemName);
    else data->setItemLevel(itemName, levelBefore);
    refund(data, moneyBefore);
    return kNotSaved;
}

int StorePurchase::buyGuideItem(const std::string& itemName) {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    const int moneyBefore = data->getMoneyNum();
    const GuideItemType type = data->getGuideItemId(itemName);
    const int stockBefore = data->getGuideItemNum(type);
    const int rc = data->buyGuideItem(itemName);
    if (!notSaved(data, rc, itemName)) return rc;
    data->delGuideItem(type);
    // Rebuilds the old count one by one after the delete: a stock of 2 takes two calls, a stock of
    // 0 none.
    for (int i = 0; i < stockBefore; ++i) data->addGuideItem(type);
    refund(data, moneyBefore);
    return kNotSaved;
}

int StorePurchase::buySavestar(int num, int price) {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    const int moneyBefore = data->getMoneyNum();
    const int rc = data->buySavestar(num, price);
    if (!notSaved(data, rc, std::to_string(num) + " save stars")) return rc;
    data->subSavestar(num);
    refund(data, moneyBefore);
    return kNotSaved;
}

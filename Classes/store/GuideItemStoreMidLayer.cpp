/*
 * Shows the stock and price of each consumable and passes buy presses on to StorePurchase. kRows
 * ties an item name to its labels, and its index is shared by numLabels_, priceLabels_ and buyRow.
 * Loading binds and checks the labels but leaves them unfilled until the enclosing store layer
 * calls updatePara. After a purchase attempt the rows are read again from ZephyxDataMgr, and the
 * store layer is found among the ancestors to refresh the balance.
 */
#include "store/GuideItemStoreMidLayer.h"

#include "config/ItemConfMgr.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "layout/SaveNotice.h"
#include "store/GuideItemStoreLayer.h"
#include "store/StoreMembers.h"
#include "store/StorePurchase.h"

using namespace engine;

// The jet's member names are spelled "lable" in the scene files.
const GuideItemStoreMidLayer::Row GuideItemStoreMidLayer::kRows[kRowCount] = {
    {"ItemJet", "lableJetNum", "lableJetPrice", "onBuyJetPressed"},
    {"ItemBigFuXing", "labelBigFuXingNum", "labelBigFuXingPrice", "onBuyBigFuXingPressed"},
    {"ItemBigCaiShen", "labelBigCaiShenNum", "labelBigCaiShenPrice", "onBuyBigCaiShenPressed"},
};

namespace {
const char* kClass = "GuideItemStoreMidLayer";
const char* kRestKey = "guideStoreBuyRest";
}

GuideItemStoreMidLayer* GuideItemStoreMidLayer::create() {
    return createAutoreleased(new GuideItemStoreMidLayer(), &GuideItemStoreMidLayer::init);
}

bool GuideItemStoreMidLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

bool GuideItemStoreMidLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kRowCount; ++i) {
        // The row that matches the name also picks the array slot, so "labelBigFuXingNum" in row 1
        // lands in numLabels_[1].
        if (memberName == kRows[i].numLabel) return StoreMembers::bindLabel(kClass, memberName, node, &numLabels_[i]);
        if (memberName == kRows[i].priceLabel)
            return StoreMembers::bindLabel(kClass, memberName, node, &priceLabels_[i]);
    }
    return false;
}

MenuHandler GuideItemStoreMidLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    if (selectorName == "onBuyJetPressed") return [this](Ref* s) { onBuyJetPressed(s); };
    if (selectorName == "onBuyBigFuXingPressed") return [this](Ref* s) { onBuyBigFuXingPressed(s); };
    if (selectorName == "onBuyBigCaiShenPressed") return [this](Ref* s) { onBuyBigCaiShenPressed(s); };
    return {};
}

void GuideItemStoreMidLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    isComplete();   // logs what the file lacks; the store layer fills the labels
    // Not adapted here: the rows always sit inside a store layer that is adapted itself,
    // and a second shrink on top of it would leave them at half size on tall screens.
    (void)node;
}

bool GuideItemStoreMidLayer::isComplete() const {
    bool all = true;
    // The results are joined with &=, which does not short-circuit: a gap in row 0 still leaves
    // rows 1 and 2 to be checked and logged.
    for (int i = 0; i < kRowCount; ++i)
        all &= StoreMembers::reportMissing(
            kClass, {{kRows[i].numLabel, numLabels_[i]}, {kRows[i].priceLabel, priceLabels_[i]}});
    return all;
}

void GuideItemStoreMidLayer::updatePara() {
    log("in GuideItemStoreMidLayer::updatePara");
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    for (int i = 0; i < kRowCount; ++i) {
        int num = data->getGuideItemNum(kRows[i].itemName);
        // A negative count is shown as 0; the stored value is not changed.
        if (num < 0) num = 0;
        StoreMembers::setNumber(numLabels_[i], num);
        // The price is asked for with a fixed 1, as these items have no level here that could
        // raise it.
        StoreMembers::setNumber(priceLabels_[i], ItemConfMgr::instance()->getItemPrice(kRows[i].itemName, 1));
        log("num%d(%d)", i + 1, num);
    }
}

void GuideItemStoreMidLayer::buyRow(int row) {
    const Row& r = kRows[row];
    log("GuideItemStoreMidLayer::%s", r.buySelector);
    // One flag serves all three rows, so a press on one button also holds back the other two.
    if (buyResting_) {
        log("GuideItemStoreMidLayer: %s ignored, a purchase was just made", r.buySelector);
        return;
    }
    // The rest starts before the purchase and whatever its result. With 0.35 seconds, a second
    // press 0.2 seconds after the first is ignored, while one after 0.5 seconds goes through.
    buyResting_ = true;
    scheduleOnce([this](float) { buyResting_ = false; }, kBuyRestSeconds, kRestKey);
    const int rc = StorePurchase::buyGuideItem(r.itemName);
    log("GuideItemStoreMidLayer: buyGuideItem(%s) returned %d", r.itemName, rc);
    // Runs for any result code, so the labels follow the stored data rather than an assumed
    // success.
    updatePara();
    if (GuideItemStoreLayer* store = StoreMembers::ancestorOf<GuideItemStoreLayer>(this)) {
        store->refreshCoinLabel();
        // Undone because it could not be saved: the player is told instead of seeing nothing.
        if (rc == StorePurchase::kNotSaved) SaveNotice::attachTo(store)->showFailure();
    } else
        logError("GuideItemStoreMidLayer: not inside a GuideItemStoreLayer, the balance is not refreshed");
}

// These indexes must follow the order of kRows. Reordering the table without them would make a
// button buy another row's item.
void GuideItemStoreMidLayer::onBuyJetPressed(Ref*) { buyRow(0); }
void GuideItemStoreMidLayer::onBuyBigFuXingPressed(Ref*) { buyRow(1); }
void GuideItemStoreMidLayer::onBuyBigCaiShenPressed(Ref*) { buyRow(2); }

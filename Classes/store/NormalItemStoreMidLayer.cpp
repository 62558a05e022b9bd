/*
 * Shows the level, next bonus and next price of each upgradable item and passes buy presses on to
 * StorePurchase. kRows ties an item to its scene-file names, and its index is shared by the label,
 * bar and size arrays. Loading binds the members, records the full bar sizes and then fills the
 * rows, in that order. A buy press starts a short rest, tries the upgrade, redraws the rows from
 * ZephyxDataMgr and has the enclosing store layer refresh the balance.
 */
#include "store/NormalItemStoreMidLayer.h"

#include "config/ItemConfMgr.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "layout/SaveNotice.h"
#include "store/NormalItemStoreLayer.h"
#include "store/StoreMembers.h"
#include "store/StorePurchase.h"

using namespace engine;

// The order matters: the onBuy methods at the end pass fixed indexes into this table. The selector
// names, in contrast, are looked up here, so they follow a row that moves.
const NormalItemStoreMidLayer::Row NormalItemStoreMidLayer::kRows[kRowCount] = {
    {"ItemVoltra", "labelVoltraTime", "labelVoltraPrice", "voltraLevel", "onBuyVoltraPressed", "labelVoltraLevel"},
    {"ItemSilverVoltra", "labelSilverVoltraTime", "labelSilverVoltraPrice", "silverVoltraLevel",
     "onBuySilverVoltraPressed", "labelSilverVoltraLevel"},
    {"ItemLogo", "labelLogoTime", "labelLogoPrice", "logoLevel", "onBuyLogoPressed", "labelLogoLevel"},
    {"ItemYueLao", "labelYueLaoTime", "labelYueLaoPrice", "yueLaoLevel", "onBuyYueLaoPressed", "labelYueLaoLevel"},
    {"ItemFuXing", "labelFuXingTime", "labelFuXingPrice", "fuXingLevel", "onBuyFuXingPressed", "labelFuXingLevel"},
    {"ItemCaiShen", "labelCaiShenTime", "labelCaiShenPrice", "caiShenLevel", "onBuyCaiShenPressed",
     "labelCaiShenLevel"},
};

namespace {
const char* kClass = "NormalItemStoreMidLayer";
const char* kRestKey = "normalStoreBuyRest";
}

NormalItemStoreMidLayer* NormalItemStoreMidLayer::create() {
    return createAutoreleased(new NormalItemStoreMidLayer(), &NormalItemStoreMidLayer::init);
}

bool NormalItemStoreMidLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);   // takes the key so nothing below reacts; the store layer quits
    return true;
}

bool NormalItemStoreMidLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    for (int i = 0; i < kRowCount; ++i) {
        const Row& r = kRows[i];
        if (memberName == r.timeLabel) return StoreMembers::bindLabel(kClass, memberName, node, &timeLabels_[i]);
        if (memberName == r.priceLabel) return StoreMembers::bindLabel(kClass, memberName, node, &priceLabels_[i]);
        if (memberName == r.bar) return StoreMembers::bindBar(kClass, memberName, node, &bars_[i]);
        if (memberName == r.levelLabel) return StoreMembers::bindLabel(kClass, memberName, node, &levelLabels_[i]);
    }
    return false;
}

MenuHandler NormalItemStoreMidLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    // The index is captured by value, so each handler keeps its own row after the loop ends.
    for (int i = 0; i < kRowCount; ++i)
        if (selectorName == kRows[i].buySelector) return [this, i](Ref*) { buyRow(i); };
    return {};
}

void NormalItemStoreMidLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    // The sizes must be taken before updatePara, which shortens the bars. Taken afterwards, a bar
    // 90 wide at level 1 would be recorded as 30, and the next update would draw it 10 wide.
    for (int i = 0; i < kRowCount; ++i)
        if (bars_[i]) barSizes_[i] = bars_[i]->getContentSize();
    isComplete();   // logs what the file lacks
    updatePara();
    // Not adapted here: the rows always sit inside a store layer that is adapted itself,
    // and a second shrink on top of it would leave them at half size on tall screens.
    (void)node;
}

bool NormalItemStoreMidLayer::isComplete() const {
    bool all = true;
    // The level label is left out of the check because it is optional. No row ends the loop early,
    // so gaps in later rows are logged too.
    for (int i = 0; i < kRowCount; ++i) {
        const Row& r = kRows[i];
        all &= StoreMembers::reportMissing(
            kClass, {{r.timeLabel, timeLabels_[i]}, {r.priceLabel, priceLabels_[i]}, {r.bar, bars_[i]}});
    }
    return all;
}

void NormalItemStoreMidLayer::updatePara() {
    for (int i = 0; i < kRowCount; ++i) updateRow(i);
}

void NormalItemStoreMidLayer::updateRow(int row) {
    const Row& r = kRows[row];
    ItemConfMgr* table = ItemConfMgr::instance();
    const int level = ZephyxDataMgr::instance()->getItemLevel(r.itemName);
    // The labels describe the level to be bought, not the one owned: at level 0 they show the
    // bonus and price of level 1, at level 2 those of level 3.
    if (level < kTopLevel) {
        StoreMembers::setNumber(timeLabels_[row], table->getItemAddTime(r.itemName, level + 1));
        StoreMembers::setNumber(priceLabels_[row], table->getItemPrice(r.itemName, level + 1));
    } else {
        // No next level: the bonus owned stays in view and the price says it is complete.
        StoreMembers::setNumber(timeLabels_[row], table->getItemAddTime(r.itemName, kTopLevel));
        StoreMembers::setText(priceLabels_[row], "-");
    }
    // Level 2 reads "Lv 2/3" and level 3 or above reads "MAX". The 3 in this text and in the bar's
    // division below must change together with kTopLevel.
    StoreMembers::setText(levelLabels_[row], level >= kTopLevel ? "MAX" : "Lv " + std::to_string(level) + "/3");

    Scale9Sprite* bar = bars_[row];
    // Only the bar is skipped; the labels are already set. A missing bar also has no recorded size
    // to work from.
    if (!bar) return;
    // With no level owned the bar is hidden rather than given zero width.
    if (level <= 0) {
        bar->setVisible(false);
        return;
    }
    const Size& full = barSizes_[row];
    // A stored level above the top is capped, so the bar never grows past its full size.
    const int shown = level > kTopLevel ? kTopLevel : level;
    // The width is worked out from the full size, not the current one, so repeated updates do not
    // add up: a bar 90 wide at level 2 becomes 90 * 2 / 3 = 60.
    bar->setContentSize(Size(full.width * shown / 3.0f, full.height));
    // Needed for the step from level 0 to 1, where the bar was hidden before.
    bar->setVisible(true);
}

void NormalItemStoreMidLayer::buyRow(int row) {
    const Row& r = kRows[row];
    log("NormalItemStoreMidLayer::%s", r.buySelector);
    if (buyResting_) {
        log("NormalItemStoreMidLayer: %s ignored, a purchase was just made", r.buySelector);
        return;
    }
    // Starts the rest before the purchase, so it applies to failed attempts as well, and to all
    // six rows through the shared flag.
    restBuyButtons();
    const int rc = StorePurchase::upgradeNormalItem(r.itemName);
    log("NormalItemStoreMidLayer: upgradeNormalItem(%s) returned %d", r.itemName, rc);
    // Redraws from the stored levels whatever the result code, so a refused or undone upgrade
    // leaves the old level in view.
    updatePara();
    if (NormalItemStoreLayer* store = StoreMembers::ancestorOf<NormalItemStoreLayer>(this)) {
        store->refreshCoinLabel();
        // Undone because it could not be saved: the player is told instead of seeing nothing.
        if (rc == StorePurchase::kNotSaved) SaveNotice::attachTo(store)->showFailure();
    } else
        logError("NormalItemStoreMidLayer: not inside a NormalItemStoreLayer, the balance is not refreshed");
}

void NormalItemStoreMidLayer::restBuyButtons() {
    buyResting_ = true;
    scheduleOnce([this](float) { buyResting_ = false; }, kBuyRestSeconds, kRestKey);
}

// Fixed row numbers, which must match the order of kRows; buttons resolved by selector call buyRow
// directly and do not pass through these.
void NormalItemStoreMidLayer::onBuyVoltraPressed(Ref*) { buyRow(0); }
void NormalItemStoreMidLayer::onBuySilverVoltraPressed(Ref*) { buyRow(1); }
void NormalItemStoreMidLayer::onBuyLogoPressed(Ref*) { buyRow(2); }
void NormalItemStoreMidLayer::onBuyYueLaoPressed(Ref*) { buyRow(3); }
void NormalItemStoreMidLayer::onBuyFuXingPressed(Ref*) { buyRow(4); }
void NormalItemStoreMidLayer::onBuyCaiShenPressed(Ref*) { buyRow(5); }

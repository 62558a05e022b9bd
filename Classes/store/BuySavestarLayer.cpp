/*
 * Runs the shop from a press on an offer to the purchase and its answer. init has to fill the
 * offers and the picture cache before onNodeLoaded puts a table in the placeholder's spot, because
 * the table then asks this layer for its cells. A press stores the offer's index and opens the
 * confirm dialog, whose handler checks the coins, buys, refreshes the totals and shows the result.
 * dialogOpen_ and leaving_ carry the state between these callbacks and keep a second press from
 * starting another purchase.
 */
#include "store/BuySavestarLayer.h"

#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/TableViewCell.h"
#include "layout/LayoutAdaptator.h"
#include "layout/SaveNotice.h"
#include "store/BuyConfirmDlgLoader.h"
#include "store/BuyFaildLackCoinDlgLoader.h"
#include "store/BuySavestarItem.h"
#include "store/BuySavestarItemLoader.h"
#include "store/BuySuccDialogLoader.h"
#include "store/StoreMembers.h"
#include "store/StorePurchase.h"

using namespace engine;

namespace {
const char* kClass = "BuySavestarLayer";

Vec2 windowCentre() {
    const Size win = Director::getInstance()->getWinSize();
    return Vec2(win.width / 2, win.height / 2);
}
}  // namespace

BuySavestarLayer* BuySavestarLayer::create() {
    return createAutoreleased(new BuySavestarLayer(), &BuySavestarLayer::init);
}

bool BuySavestarLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);   // back returns, like the return button
    // The fields are picture, price, number of stars, so the second offer gives 5 save stars for
    // 12000 coins. Rows are filled through setGoodsAndPrice, which takes the number first. The
    // position in this list is the cell index and the value kept in selectedIndex_.
    goods_ = {{"icon-savestar1.png", 3000, 1}, {"icon-savestar5.png", 12000, 5}, {"icon-savestar12.png", 25000, 12}};
    // The offer pictures are sprite frames: they must be in the cache before the list fills.
    if (!SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kIconSheet))
        logError("BuySavestarLayer: %s could not be loaded, offers show no picture", kIconSheet);
    return true;
}

void BuySavestarLayer::onEnter() {
    Layer::onEnter();
    Audio::getInstance()->pauseBackgroundMusic();
    SaveNotice::attachTo(this);
}

bool BuySavestarLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    if (memberName == "btnReturn") return StoreMembers::bindItem(kClass, memberName, node, &btnReturn_);
    if (memberName == "fakeBuyList") return StoreMembers::bindNode(kClass, memberName, node, &fakeBuyList_);
    // The name in the scene file and the field are spelled differently; the string has to match
    // the file.
    if (memberName == "label_totalCoins") return StoreMembers::bindLabel(kClass, memberName, node, &label_totoalCoins);
    if (memberName == "label_totalSavestar")
        return StoreMembers::bindLabel(kClass, memberName, node, &label_totoalSavestar);
    return false;
}

MenuHandler BuySavestarLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    (void)target;
    (void)selectorName;
    return {};   // the return button gets its action in code
}

void BuySavestarLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    LayoutAdaptator::call_adapt(node);
    if (!label_totoalSavestar) ENGINE_ASSERT(false, "label_totoalSavestar is null");
    if (!label_totoalCoins) ENGINE_ASSERT(false, "label_totoalCoins is NULL");
    StoreMembers::reportMissing(kClass, {{"btnReturn", btnReturn_},
                                         {"fakeBuyList", fakeBuyList_},
                                         {"label_totalCoins", label_totoalCoins},
                                         {"label_totalSavestar", label_totoalSavestar}});
    // Needs the labels bound above, and gives them their first numbers before any purchase.
    refreshTotals();

    // The placeholder only marks the list's place. Its size, anchor and position are copied to the
    // table, and the table joins the same parent so that the position means the same spot.
    if (fakeBuyList_ && fakeBuyList_->getParent()) {
        fakeBuyList_->setVisible(false);
        tableView_ = TableView::create(this, fakeBuyList_->getContentSize());
        if (tableView_) {
            tableView_->setDirection(TableView::Direction::Vertical);
            tableView_->setAnchorPoint(fakeBuyList_->getAnchorPoint());
            tableView_->setDelegate(this);
            tableView_->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
            tableView_->setPosition(fakeBuyList_->getPosition());
            fakeBuyList_->getParent()->addChild(tableView_);
            // Comes after the direction, fill order and delegate are set, so the cells are laid
            // out with them.
            tableView_->reloadData();
        }
    }
    if (btnReturn_) {
        btnReturn_->setCallback([this](Ref* sender) { onReturn(sender); });
        btnReturn_->setSelectorName("onReturn");
    }
}

void BuySavestarLayer::refreshTotals() {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    StoreMembers::setNumber(label_totoalCoins, data->getMoneyNum());
    StoreMembers::setNumber(label_totoalSavestar, data->getSavestarNum());
}

unsigned BuySavestarLayer::numberOfCellsInTableView(TableView* table) {
    (void)table;
    return static_cast<unsigned>(goods_.size());
}

Size BuySavestarLayer::cellSizeForTable(TableView* table) {
    (void)table;
    return Size(kCellWidth, kCellHeight);
}

TableViewCell* BuySavestarLayer::tableCellAtIndex(TableView* table, unsigned idx) {
    // A reused cell still holds the row of an earlier offer, so the scene file is read only when
    // the table has no cell to hand back.
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        if (BuySavestarItem* row = BuySavestarItemLoader::load()) cell->addChild(row, 0, kRowTag);
        else logError("BuySavestarLayer: an offer row could not be loaded, cell %u stays empty", idx);
    }
    // Looked up by tag for new and reused cells alike. A cell whose row failed to load gives null
    // here and is returned empty, so the list still gets a cell for this index.
    auto* row = dynamic_cast<BuySavestarItem*>(cell->getChildByTag(kRowTag));
    if (row && idx < goods_.size()) {
        const BuySavestarItemData& offer = goods_[idx];
        row->setGoodsPic(offer.picName);
        row->setGoodsAndPrice(offer.num, offer.price);
        row->setCallback(this);
    }
    return cell;
}

void BuySavestarLayer::tableCellTouched(TableView* table, TableViewCell* cell) {
    (void)table;
    log("you touch cell index = %u", cell ? cell->getIdx() : 0u);
}

void BuySavestarLayer::onReturn(Ref* sender) {
    (void)sender;
    log("BuySavestarLayer::onReturn");
    leave();
}

bool BuySavestarLayer::isShownInList(BuySavestarItem* item) const {
    // A row scrolled out of the list's window may still lie under the finger.
    MenuItem* button = item->getBuyButton();
    // With no table or no button there is nothing to measure, and the press counts as shown.
    if (!tableView_ || !button) return true;
    const Size& b = button->getContentSize();
    const Vec2 centre = button->convertToWorldSpace(Vec2(b.width / 2, b.height / 2));
    // The button's centre and two opposite corners of the list's window are compared in world
    // space, edges included. If the window spans 100 to 500 in y, a centre at 500 passes and one
    // at 520 does not.
    const Vec2 origin = tableView_->convertToWorldSpace(Vec2());
    const Size& v = tableView_->getViewSize();
    const Vec2 corner = tableView_->convertToWorldSpace(Vec2(v.width, v.height));
    return centre.x >= origin.x && centre.x <= corner.x && centre.y >= origin.y && centre.y <= corner.y;
}

void BuySavestarLayer::onBuySavestar(BuySavestarItem* item) {
    log("BuySavestarLayer::onBuySavestar");
    if (!item || dialogOpen_ || leaving_) {
        log("BuySavestarLayer: a dialog is already open, the press is ignored");
        return;
    }
    // tableCellAtIndex adds the row straight to its cell, so the parent knows which offer the row
    // stands for at this moment. Another node between the two would make this cast fail.
    auto* cell = dynamic_cast<TableViewCell*>(item->getParent());
    if (!cell || cell->getIdx() >= goods_.size()) {
        logError("BuySavestarLayer: the pressed row is in no list cell, nothing to buy");
        return;
    }
    if (!isShownInList(item)) {
        log("BuySavestarLayer: the pressed row is scrolled out of the list, ignored");
        return;
    }
    // Loaded before any state changes: when it fails, selectedIndex_ and dialogOpen_ keep their
    // values and the shop still takes presses.
    BuyConfirmDlg* dialog = BuyConfirmDlgLoader::load();
    if (!dialog) {
        logError("BuySavestarLayer: the confirm dialog could not be loaded");
        return;
    }
    selectedIndex_ = static_cast<int>(cell->getIdx());
    dialog->setName("buyConfirmDlg");   // what scripts and dumps know it by
    dialog->setPosition(windowCentre());
    dialog->setCallbackFunc(this, &BuySavestarLayer::onBuyConfirm);
    addChild(dialog);
    dialogOpen_ = true;
}

void BuySavestarLayer::onBuyConfirm(Node* button) {
    // Cleared before the checks so that a cancel leaves the list usable; showResultDialog sets it
    // again when an answer follows.
    dialogOpen_ = false;   // the confirm dialog closes itself after this handler
    // A null button counts as a cancel, so only the ok tag, 0, can lead to a purchase.
    if (!button || button->getTag() != BuyConfirmDlg::kOkTag) {
        log("BuySavestarLayer: purchase cancelled");
        return;
    }
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(goods_.size())) {
        logError("BuySavestarLayer: no offer selected");
        return;
    }
    // The offer itself, not its row: the list may have reused the row's cell meanwhile.
    const BuySavestarItemData& offer = goods_[selectedIndex_];
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    // Having exactly the price is enough: with 12000 coins the 12000 offer goes on, with 11999 the
    // lack-of-coins dialog opens and buySavestar is not called.
    if (offer.price > static_cast<float>(data->getMoneyNum())) {
        showResultDialog(false);
        return;
    }
    const int rc = StorePurchase::buySavestar(offer.num, static_cast<int>(offer.price));
    log("BuySavestarLayer: buying %d save stars for %.0f returned %d", offer.num, offer.price, rc);
    // Done for every result code and before an answer opens, so the labels behind the dialog show
    // the balance after the purchase attempt.
    refreshTotals();
    if (rc == 0) showResultDialog(true);
    else if (rc == -1 || rc == -2) showResultDialog(false);
    // Not saved: nothing was bought, the shop stays open and says why.
    else if (rc == StorePurchase::kNotSaved) SaveNotice::attachTo(this)->showFailure();
}

// Called from within the confirm dialog's handler, so that dialog is still a child here. It
// removes only itself once the handler returns, and the answer added below stays.
void BuySavestarLayer::showResultDialog(bool bought) {
    DialogLayer* dialog = nullptr;
    if (bought) dialog = BuySuccDialogLoader::load();
    else dialog = BuyFaildLackCoinDlgLoader::load();
    if (!dialog) {
        // Without its answer the player would be stuck: leave as closing it would.
        logError("BuySavestarLayer: the %s dialog could not be loaded", bought ? "success" : "lack-coin");
        leave();
        return;
    }
    dialog->setName(bought ? "buySuccDialog" : "buyLackCoinDlg");
    dialog->setPosition(windowCentre());
    dialog->setCallbackFunc(this, &BuySavestarLayer::BuyComplete);
    addChild(dialog);
    // Stays set from here on, because closing the answer leaves the shop.
    dialogOpen_ = true;
}

void BuySavestarLayer::BuyComplete(Node* button) {
    (void)button;
    log("BuySavestarLayer::BuyComplete");
    leave();
}

void BuySavestarLayer::leave() {
    // The return button, the back key, a closed answer and an answer that failed to load all end
    // here. The flag is not reset, so this layer pops once; a second popScene would take away the
    // scene beneath as well.
    if (leaving_) return;
    leaving_ = true;
    Director::getInstance()->popScene();
}

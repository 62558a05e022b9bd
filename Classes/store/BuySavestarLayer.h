#pragma once
// The save-star shop: the coin balance, the save stars held and a scrolling list of
// offers. A buy press asks for confirmation; the purchase is answered with a success or
// a not-enough-coins dialog, and closing that answer leaves the shop. One dialog at a
// time: presses while one is open are ignored.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"
#include "layout/NodeAdaptatorListener.h"
#include "store/BuySavestarItemCallBack.h"
#include "store/BuySavestarItemData.h"

class BuySavestarLayer : public engine::Layer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public engine::SelectorResolver,
                         public engine::MemberAssigner,
                         public NodeAdaptatorListener,
                         public BuySavestarItemCallBack {
public:
    static constexpr int kRowTag = 1000;   // the offer row inside its list cell
    static constexpr float kCellWidth = 350;
    static constexpr float kCellHeight = 150;
    static constexpr const char* kIconSheet = "savestar_icons.plist";

    static BuySavestarLayer* create();
    bool init() override;
    void keyBackClicked() override { onReturn(nullptr); }
    const char* getClassName() const override { return "BuySavestarLayer"; }
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // List data source and delegate.
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void onReturn(engine::Ref* sender);
    void onBuySavestar(BuySavestarItem* item) override;
    void onBuyConfirm(engine::Node* button);
    void BuyComplete(engine::Node* button);

    const std::vector<BuySavestarItemData>& getGoods() const { return goods_; }
    int getSelectedIndex() const { return selectedIndex_; }
    engine::TableView* getTableView() const { return tableView_; }
    bool isDialogOpen() const { return dialogOpen_; }
    void refreshTotals();

protected:
    BuySavestarLayer() = default;

private:
    bool isShownInList(BuySavestarItem* item) const;
    void showResultDialog(bool bought);
    void leave();

    int selectedIndex_ = -1;
    engine::RefPtr<engine::MenuItem> btnReturn_;
    engine::RefPtr<engine::Node> fakeBuyList_;
    engine::TableView* tableView_ = nullptr;        // a child of the placeholder's parent
    engine::RefPtr<engine::Node> label_totoalSavestar;
    engine::RefPtr<engine::Node> label_totoalCoins;
    std::vector<BuySavestarItemData> goods_;
    bool dialogOpen_ = false;   // a confirm or result dialog is on screen
    bool leaving_ = false;      // the pop is requested: later presses must not pop again
};

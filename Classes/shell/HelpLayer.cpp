/*
 * Shows the help entries in a scrolling table. The scene-file reader first binds the placeholder
 * through onAssignMember(); onNodeLoaded() then builds the table in its place, with this layer as
 * data source and delegate. The table asks back for the row count, size and cells, and reuses
 * cells that it no longer needs.
 */
#include "shell/HelpLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "layout/LayoutAdaptator.h"
#include "shell/HelpEntry.h"
#include "shell/HelpRow.h"
#include "shell/HelpRowLoader.h"
#include "store/StoreMembers.h"

using namespace engine;

namespace {
const char* kClass = "HelpLayer";
}

HelpLayer* HelpLayer::create() { return createAutoreleased(new HelpLayer(), &HelpLayer::init); }

bool HelpLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);   // back closes, like the return button
    return true;
}

MenuHandler HelpLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    if (selectorName == "onClosePressed") return [this](Ref* s) { onClosePressed(s); };
    return {};
}

bool HelpLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this || memberName != "fakeHelpList") return false;
    return StoreMembers::bindNode(kClass, memberName, node, &fakeHelpList_);
}

void HelpLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    // Runs before the placeholder's size and position are read, so any change it makes to them
    // reaches the list.
    LayoutAdaptator::call_adapt(node);
    StoreMembers::reportMissing(kClass, {{"fakeHelpList", fakeHelpList_}});
    // Without the placeholder or its parent there is nowhere to put the list; the screen then
    // stays without rows but can still be closed.
    if (!fakeHelpList_ || !fakeHelpList_->getParent()) return;
    fakeHelpList_->setVisible(false);
    list_ = TableView::create(this, fakeHelpList_->getContentSize());
    if (!list_) return;
    list_->setDirection(TableView::Direction::Vertical);
    list_->setAnchorPoint(fakeHelpList_->getAnchorPoint());
    list_->setDelegate(this);
    list_->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    list_->setPosition(fakeHelpList_->getPosition());
    list_->setName("helpList");
    fakeHelpList_->getParent()->addChild(list_);
    // Comes last, so the cells are laid out with the direction and fill order set above.
    list_->reloadData();
}

unsigned HelpLayer::numberOfCellsInTableView(TableView* table) {
    (void)table;
    return static_cast<unsigned>(HelpEntry::all().size());
}

Size HelpLayer::cellSizeForTable(TableView* table) {
    (void)table;
    // Each row has the same size, so 27 entries make a list 2700 units high.
    return Size(kRowWidth, kRowHeight);
}

TableViewCell* HelpLayer::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        if (HelpRow* row = HelpRowLoader::load()) cell->addChild(row, 0, kRowTag);
        else logError("HelpLayer: a row could not be loaded, row %u stays empty", idx);
    }
    // A reused cell still holds the row from its earlier use, so only the entry is exchanged. A
    // cell whose row failed to load has no such child and stays empty, also when it is reused.
    auto* row = dynamic_cast<HelpRow*>(cell->getChildByTag(kRowTag));
    if (row && idx < HelpEntry::all().size()) row->setEntry(HelpEntry::all()[idx]);
    return cell;
}

void HelpLayer::tableCellTouched(TableView* table, TableViewCell* cell) {
    (void)table;
    (void)cell;
}

void HelpLayer::onClosePressed(Ref* sender) {
    (void)sender;
    log("HelpLayer::onClosePressed");
    Director::getInstance()->popScene();
}

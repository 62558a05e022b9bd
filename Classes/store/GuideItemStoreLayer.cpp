/*
 * Runs the boosters store screen from loading to leaving it. While the scene file is read,
 * onAssignMember stores the named nodes and onResolveMenuSelector supplies the button handlers.
 * onNodeLoaded then finds the rows' layer inside its container, fills the balance and the rows,
 * and adapts the layout. After a purchase the rows' layer calls back refreshCoinLabel, so both
 * labels and rows show what ZephyxDataMgr holds.
 */
#include "store/GuideItemStoreLayer.h"

#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "flow/ScreenFlow.h"
#include "layout/LayoutAdaptator.h"
#include "layout/SaveNotice.h"
#include "store/GuideItemStoreMidLayer.h"
#include "store/NormalItemStoreLayerLoader.h"
#include "store/StoreMembers.h"

using namespace engine;

namespace {
const char* kClass = "GuideItemStoreLayer";
}

GuideItemStoreLayer* GuideItemStoreLayer::create() {
    return createAutoreleased(new GuideItemStoreLayer(), &GuideItemStoreLayer::init);
}

bool GuideItemStoreLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

bool GuideItemStoreLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    // Names meant for another target are declined, even when they match one below.
    if (target != this) return false;
    if (memberName == "labelCoin") return StoreMembers::bindLabel(kClass, memberName, node, &labelCoin_);
    if (memberName == "guideItemStoreMidLayer")
        return StoreMembers::bindNode(kClass, memberName, node, &guideItemStoreMidLayer_);
    return false;
}

MenuHandler GuideItemStoreLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    // The handler captures the bare this pointer without retaining the layer, so it must not be
    // called after the layer is gone.
    if (selectorName == "onStartPressed") return [this](Ref* s) { onStartPressed(s); };
    if (selectorName == "onHomePressed") return [this](Ref* s) { onHomePressed(s); };
    if (selectorName == "onNormalItemPressed") return [this](Ref* s) { onNormalItemPressed(s); };
    return {};
}

void GuideItemStoreLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    StoreMembers::reportMissing(kClass, {{"labelCoin", labelCoin_}, {"guideItemStoreMidLayer", guideItemStoreMidLayer_}});
    // Only the container is bound by name. The rows' layer must be its first child: any node
    // placed ahead of it would make the cast below give null.
    Node* first = guideItemStoreMidLayer_ && guideItemStoreMidLayer_->getChildrenCount() > 0
                      ? guideItemStoreMidLayer_->getChildren().front()
                      : nullptr;
    midLayer_ = dynamic_cast<GuideItemStoreMidLayer*>(first);
    if (!midLayer_) {
        ENGINE_ASSERT(false, "midLayer_ is NULL");
        logError("GuideItemStoreLayer: the container holds no GuideItemStoreMidLayer; no rows are filled");
    }
    refreshCoinLabel();
    // This is the rows' first fill, because their own onNodeLoaded only checks which members are
    // bound.
    updateItemLabel();
    LayoutAdaptator::call_adapt(node);
    SaveNotice::attachTo(this);
}

void GuideItemStoreLayer::refreshCoinLabel() {
    StoreMembers::setNumber(labelCoin_, ZephyxDataMgr::instance()->getMoneyNum());
}

void GuideItemStoreLayer::updateItemLabel() {
    // midLayer_ stays null when the container was missing, empty or held another kind of node.
    if (midLayer_) midLayer_->updatePara();
}

void GuideItemStoreLayer::onNormalItemPressed(Ref* sender) {
    (void)sender;
    log("in GuideItemStoreLayer::onNormalItemPressed");
    ScreenFlow::replaceWithLayer(NormalItemStoreLayerLoader::load());
}

void GuideItemStoreLayer::onStartPressed(Ref* sender) {
    (void)sender;
    log("GuideItemStoreLayer::onStartPressed");
    ScreenFlow::startRun();
}

void GuideItemStoreLayer::keyBackClicked() {
    log("GuideItemStoreLayer::keyBackClicked");
    onHomePressed(nullptr);
}

void GuideItemStoreLayer::onHomePressed(Ref* sender) {
    (void)sender;
    log("GuideItemStoreLayer::onHomePressed");
    ScreenFlow::replace(ScreenFlow::createHomeScene(), "GuideItemStoreLayer::onHomePressed  HomeScene::create() return NULL!");
}

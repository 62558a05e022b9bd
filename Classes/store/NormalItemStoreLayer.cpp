/*
 * Runs the item store screen: it binds the coin label and the button handlers while the scene file
 * is read, then shows the balance and adapts the layout. It keeps no pointer to the upgrade rows,
 * which fill themselves when loaded and call refreshCoinLabel here after a purchase attempt. The
 * buttons lead to the boosters store, a run or the home screen.
 */
#include "store/NormalItemStoreLayer.h"

#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "flow/ScreenFlow.h"
#include "layout/LayoutAdaptator.h"
#include "layout/SaveNotice.h"
#include "store/GuideItemStoreLayerLoader.h"
#include "store/StoreMembers.h"

using namespace engine;

namespace {
const char* kClass = "NormalItemStoreLayer";
}

NormalItemStoreLayer* NormalItemStoreLayer::create() {
    return createAutoreleased(new NormalItemStoreLayer(), &NormalItemStoreLayer::init);
}

bool NormalItemStoreLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

bool NormalItemStoreLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    // The coin label is the one member this layer binds; any other name is declined.
    if (target != this || memberName != "labelCoin") return false;
    return StoreMembers::bindLabel(kClass, memberName, node, &labelCoin_);
}

MenuHandler NormalItemStoreLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    if (selectorName == "onStartPressed") return [this](Ref* s) { onStartPressed(s); };
    if (selectorName == "onHomePressed") return [this](Ref* s) { onHomePressed(s); };
    if (selectorName == "onGuideItemPressed") return [this](Ref* s) { onGuideItemPressed(s); };
    // An unknown selector gets an empty handler.
    return {};
}

void NormalItemStoreLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    // A missing label is reported, but loading goes on, so the buttons and the layout are still
    // set up.
    StoreMembers::reportMissing(kClass, {{"labelCoin", labelCoin_}});
    refreshCoinLabel();
    LayoutAdaptator::call_adapt(node);
    SaveNotice::attachTo(this);
}

void NormalItemStoreLayer::refreshCoinLabel() {
    StoreMembers::setNumber(labelCoin_, ZephyxDataMgr::instance()->getMoneyNum());
}

void NormalItemStoreLayer::onGuideItemPressed(Ref* sender) {
    (void)sender;
    log("NormalItemStoreLayer::onGuideItemPressed");
    // The boosters store is read from its file on each press, so its labels are filled afresh from
    // the current data.
    ScreenFlow::replaceWithLayer(GuideItemStoreLayerLoader::load());
}

void NormalItemStoreLayer::onStartPressed(Ref* sender) {
    (void)sender;
    log("NormalItemStoreLayer::onStartPressed");
    ScreenFlow::startRun();
}

void NormalItemStoreLayer::keyBackClicked() {
    log("NormalItemStoreLayer::keyBackClicked");
    // The sender is unused by onHomePressed, so null will do for a key press.
    onHomePressed(nullptr);
}

void NormalItemStoreLayer::onHomePressed(Ref* sender) {
    (void)sender;
    log("NormalItemStoreLayer::onHomePressed");
    ScreenFlow::replace(ScreenFlow::createHomeScene(), "NormalItemStoreLayer::onHomePressed  HomeScene::create() return NULL!");
}

#include "hud/DeathNode.h"

#include <cstdio>

#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/ui/LabelProtocol.h"
#include "hud/ControlLayer.h"
#include "flow/ScreenFlow.h"

using namespace engine;

DeathNode* DeathNode::create() { return createAutoreleased(new DeathNode(), &DeathNode::init); }

bool DeathNode::init() { return Node::init(); }

MenuHandler DeathNode::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    if (selectorName == "onSavePressed") return [this](Ref* s) { onSavePressed(s); };
    return {};
}

void DeathNode::onEnter() {
    Node::onEnter();
    auto* manager = dynamic_cast<AnimationManager*>(getUserObject());
    if (!manager) {
        logError("DeathNode::onEnter: the prompt has no animation manager, no countdown runs");
    } else {
        manager->setAnimationCompletedCallback([this]() { onDeath(); });
        manager->runAnimationsForSequenceNamed(kCountdownTimeline);
    }
    setSaves();
}

void DeathNode::setSaves() {
    if (!gameLayer_) return;
    auto* label = dynamic_cast<LabelProtocol*>(getChildByTag(kCountLabelTag));
    if (!label) {
        logError("DeathNode::setSaves: the count label (child with tag 100) is missing");
        return;
    }
    char buf[16];
    snprintf(buf, sizeof buf, "%d", ZephyxDataMgr::instance()->getSavestarNum());
    label->setString(buf);
}

void DeathNode::onSavePressed(Ref* sender) {
    (void)sender;
    log("onSavePressed!");
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    if (data->getSavestarNum() <= 0) {
        ScreenFlow::push(ScreenFlow::createSavestarShopScene(),
                         "DeathNode::onSavePressed BuySavestarScene::create() return NULL!");
        return;
    }
    // A star is spent only when there is a run to put the hero back into.
    if (!gameLayer_ || gameLayer_->isRunEnding()) {
        logError("DeathNode::onSavePressed: the run is over, no save star is spent");
        return;
    }
    data->subSavestar(1);
    stopAllActions();   // the countdown can no longer complete
    gameLayer_->onSave(this);
    if (controlLayer_) controlLayer_->updateSaves(data->getSavestarNum());
    setSaves();
    removeFromHolder();
}

void DeathNode::onDeath() {
    if (gameLayer_) gameLayer_->onSaveTimeout(this);
    else logError("DeathNode::onDeath: the prompt has no run to end");
    removeFromHolder();
}

void DeathNode::removeFromHolder() {
    // Our parent is the HUD's holder. It drops the last reference while we may still be
    // inside our own button's handler or our timeline's completion: keep us alive to the
    // end of the frame.
    Node* holder = getParent();
    if (!holder) {
        logError("DeathNode: the prompt is not in the HUD's prompt holder (tag 100)");
        return;
    }
    retain();
    autorelease();
    holder->removeChild(this, true);
}

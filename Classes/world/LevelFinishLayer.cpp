/*
 * Handles one side of an exchange with the run. setNewLevel stores the level and writes it on the
 * label, the Continue handler posts kLoadNewLevelNotify with that number, and the reply
 * kNewLevelLoadedNotify reaches newLevelLoaded, which pops the scene. The level has to be set
 * before Continue is pressed, because the same field is sent out and then compared with the reply.
 */
#include "world/LevelFinishLayer.h"

#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Number.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelProtocol.h"

#include "config/GameIds.h"

using namespace engine;

LevelFinishLayer* LevelFinishLayer::create() {
    return createAutoreleased(new LevelFinishLayer(), &LevelFinishLayer::init);
}

// The observer added in init captures a raw this, so it has to be removed before the object is
// gone.
LevelFinishLayer::~LevelFinishLayer() { NotificationCenter::getInstance()->removeObserver(this, kNewLevelLoadedNotify); }

bool LevelFinishLayer::init() {
    if (!Layer::init()) return false;
    NotificationCenter::getInstance()->addObserver(this, kNewLevelLoadedNotify, [this](Ref* o) { newLevelLoaded(o); });
    return true;
}

void LevelFinishLayer::setNewLevel(int level) {
    newLevel_ = level;
    if (auto* label = dynamic_cast<LabelProtocol*>(getChildByTag(kLevelLabelTag))) {
        label->setString("LEVEL " + std::to_string(level));
    }
}

MenuHandler LevelFinishLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    if (selectorName == "onContinuePressed") return [this](Ref* s) { onContinuePressed(s); };
    return {};
}

bool LevelFinishLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target;
    (void)memberName;
    (void)node;
    return false;   // nothing is bound by name
}

void LevelFinishLayer::onContinuePressed(Ref* sender) {
    (void)sender;
    log("enter LevelFinishLayer::onContinuePressed");
    NotificationCenter::getInstance()->postNotification(kLoadNewLevelNotify, Integer::create(newLevel_));
}

void LevelFinishLayer::newLevelLoaded(Ref* object) {
    log("in LevelFinishLayer::newLevelLoaded");
    auto* level = dynamic_cast<Integer*>(object);
    ENGINE_ASSERT(level && level->getValue() == newLevel_, "the loaded level is not the level finished");
    // Only the screen on top goes: popping anything else would close the wrong scene.
    Director* director = Director::getInstance();
    if (!getParent() || director->getRunningScene() != getParent()) {
        logError("LevelFinishLayer::newLevelLoaded: the level-finish screen is not on top, nothing to close");
        return;
    }
    director->popScene();
}

void LevelFinishLayer::setSnapshot(Node* snapshot) {
    if (!snapshot) return;
    addChild(snapshot, kSnapshotZ, kSnapshotTag);
    // The layout may already have been scaled when the picture arrives, so the picture is
    // corrected at once instead of at the next refit.
    onLayoutRefit(this);
}

void LevelFinishLayer::onLayoutRefit(Node* node) {
    (void)node;
    Node* still = getChildByTag(kSnapshotTag);
    // A child's scale multiplies with its parent's: at a layout scale of 0.5 the picture gets 2,
    // and 0.5 * 2 = 1. A scale of 0 or less is skipped, which also avoids dividing by zero.
    if (still && getScale() > 0) still->setScale(1 / getScale());   // the layout's shrink undone
}

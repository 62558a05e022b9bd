/*
 * Handles the pause screen, which lies as a scene of its own on top of the run. Continuing pops it
 * and uncovers the run, going home discards both, and settings are pushed above it.
 */
#include "shell/PauseLayer.h"

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "flow/ScreenFlow.h"
#include "shell/HomeScene.h"
#include "shell/SysSetScene.h"

using namespace engine;

PauseLayer* PauseLayer::create() {
    return createAutoreleased(new PauseLayer(), &PauseLayer::init);
}

bool PauseLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

// Back and menu both continue the run; the null sender is fine because onContinuePressed() ignores
// it.
void PauseLayer::keyBackClicked() { onContinuePressed(nullptr); }
void PauseLayer::keyMenuClicked() { onContinuePressed(nullptr); }

MenuHandler PauseLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    // Answers only for selectors aimed at this layer; others get an empty handler.
    if (target != this) return {};
    if (selectorName == "onContinuePressed") return [this](Ref* s) { onContinuePressed(s); };
    if (selectorName == "onHomePressed") return [this](Ref* s) { onHomePressed(s); };
    if (selectorName == "onSysSetPressed") return [this](Ref* s) { onSysSetPressed(s); };
    return {};
}

bool PauseLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;   // the pause screen binds no members
}

void PauseLayer::onEnter() {
    Layer::onEnter();
    Audio::getInstance()->pauseBackgroundMusic();
}

void PauseLayer::onContinuePressed(Ref* sender) {
    (void)sender;
    log("PauseLayer::onContinuePressed!");
    Director::getInstance()->popScene();
}

void PauseLayer::onHomePressed(Ref* sender) {
    (void)sender;
    log("PauseLayer::onHomePressed!");
    // Made before the scene stack is touched, so a failure leaves the pause screen and its run as
    // they were.
    HomeScene* home = HomeScene::create();
    if (!home) {
        log("PauseLayer::onHomePressed  HomeScene::create() return NULL!");
        return;
    }
    Director* director = Director::getInstance();
    // The pop must come first: replacing first would swap out only the pause screen and leave the
    // run on the stack.
    director->popScene();
    director->replaceScene(home);   // replaces the run below, which is discarded
}

void PauseLayer::onSysSetPressed(Ref* sender) {
    (void)sender;
    log("PauseLayer::onSysSetPressed!");
    ScreenFlow::push(SysSetScene::create(), "PauseLayer::onSysSetPressed  SysSetScene::create() return NULL!");
}

/*
 * Shows a finished run's results beside the saved totals and leads on to a new run or to the home
 * screen. Labels and buttons are bound by name, onNodeLoaded gives the buttons their callbacks and
 * shows the saved best, and onEnter fills in the totals. The run's own figures appear through
 * updateScore, updateCoins and updateHighScore, which read score_ and gainCoins_, so those must be
 * set first.
 */
#include "hud/GameOverLayer.h"

#include <cstdio>

#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/ui/LabelProtocol.h"
#include "engine/ui/MenuItem.h"
#include "flow/ScreenFlow.h"
#include "layout/SaveNotice.h"

using namespace engine;

GameOverLayer* GameOverLayer::create() {
    return createAutoreleased(new GameOverLayer(), &GameOverLayer::init);
}

bool GameOverLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);   // back goes home, like the home button
    return true;
}

void GameOverLayer::keyBackClicked() { onHomePressed(nullptr); }

MenuHandler GameOverLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    (void)target;
    (void)selectorName;
    // No selector is resolved by name here, because onNodeLoaded sets the button callbacks
    // directly.
    return {};
}

// Hands out the address of the field, so that onAssignMember can fill it and getLabel can read it
// through one table of names. nullptr marks a name that is no label.
RefPtr<Node>* GameOverLayer::labelField(const std::string& memberName) {
    if (memberName == "label_gainCoins") return &label_gainCoins;
    if (memberName == "label_highScore") return &label_highScore;
    if (memberName == "label_totalCoins") return &label_totalCoins;
    if (memberName == "label_totalSavestar") return &label_totalSavestar;
    if (memberName == "label_scores") return &label_scores;
    return nullptr;
}

RefPtr<MenuItem>* GameOverLayer::buttonField(const std::string& memberName) {
    if (memberName == "btn_home") return &btn_home;
    if (memberName == "btn_share") return &btn_share;
    if (memberName == "btn_ok") return &btn_ok;
    return nullptr;
}

bool GameOverLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    if (RefPtr<Node>* field = labelField(memberName)) {
        // The label fields hold plain Nodes, so the type is checked here, before storing. A
        // refused node leaves the field as it was.
        if (!dynamic_cast<LabelProtocol*>(node)) {
            logError("GameOverLayer: %s is bound to a %s, not a label", memberName.c_str(),
                     node ? node->getClassName() : "null");
            return false;
        }
        *field = node;
        return true;
    }
    if (RefPtr<MenuItem>* field = buttonField(memberName)) {
        MenuItem* item = dynamic_cast<MenuItem*>(node);
        if (!item) {
            logError("GameOverLayer: %s is bound to a %s, not a menu item", memberName.c_str(),
                     node ? node->getClassName() : "null");
            return false;
        }
        *field = item;
        return true;
    }
    return false;
}

Node* GameOverLayer::getLabel(const std::string& memberName) const {
    // The const_cast only lets this const method share labelField; the field is read and not
    // changed.
    RefPtr<Node>* field = const_cast<GameOverLayer*>(this)->labelField(memberName);
    return field ? field->get() : nullptr;
}

MenuItem* GameOverLayer::getButton(const std::string& memberName) const {
    RefPtr<MenuItem>* field = const_cast<GameOverLayer*>(this)->buttonField(memberName);
    return field ? field->get() : nullptr;
}

void GameOverLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    NodeAdaptatorListener::onNodeLoaded(node, loader);
    // The selector names let scripts press the buttons like any other.
    if (btn_ok) {
        // The buttons must be bound by the time this runs, since one that is still null is skipped
        // and gets no callback here.
        btn_ok->setCallback([this](Ref* s) { onOkPressed(s); });
        btn_ok->setSelectorName("onOkPressed");
    }
    if (btn_home) {
        btn_home->setCallback([this](Ref* s) { onHomePressed(s); });
        btn_home->setSelectorName("onHomePressed");
    }
    showNumber(label_highScore.get(), ZephyxDataMgr::instance()->getHighScore());
}

void GameOverLayer::onEnter() {
    Layer::onEnter();
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    // The totals are read on every entry, so a change made while another screen was in front shows
    // on return.
    showNumber(label_totalCoins.get(), data->getMoneyNum());
    showNumber(label_totalSavestar.get(), data->getSavestarNum());
    Audio::getInstance()->pauseBackgroundMusic();
    SaveNotice::attachTo(this);   // the run's coins are banked just before this screen
}

void GameOverLayer::showNumber(Node* label, int value) {
    auto* text = dynamic_cast<LabelProtocol*>(label);
    // An unbound label arrives as null, fails the cast and is skipped. The buffer below holds any
    // 32-bit value: at most eleven characters with the sign, plus the terminator.
    if (!text) return;
    char buf[16];
    snprintf(buf, sizeof buf, "%d", value);
    text->setString(buf);
}

void GameOverLayer::updateCoins() { showNumber(label_gainCoins.get(), gainCoins_); }

void GameOverLayer::updateScore() { showNumber(label_scores.get(), score_); }

void GameOverLayer::updateHighScore() {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    // A tie is not a new best: with 500 saved, a run of 500 shows 500 and stops here, while 501
    // goes on to be stored and shown.
    if (data->getHighScore() >= score_) {
        showNumber(label_highScore.get(), data->getHighScore());
        return;
    }
    data->setHighScore(score_);
    showNumber(label_highScore.get(), score_);
    auto* manager = dynamic_cast<AnimationManager*>(getUserObject());
    // The timeline is optional. Without a manager or that sequence, the new best has still been
    // stored and shown above.
    if (manager && manager->hasSequenceNamed(kNewBestTimeline)) {
        manager->runAnimationsForSequenceNamed(kNewBestTimeline);
    }
}

void GameOverLayer::onOkPressed(Ref* sender) {
    (void)sender;
    log("GameOverLayer::onOkPressed");
    ScreenFlow::startRun();
}

void GameOverLayer::onHomePressed(Ref* sender) {
    (void)sender;
    log("GameOverLayer::onHomePressed!");
    // The sender plays no part here, which is why keyBackClicked can pass nullptr and share this
    // path with the button.
    ScreenFlow::replace(ScreenFlow::createHomeScene(),
                        "GameOverLayer::onHomePressed  HomeScene::create() return NULL!");
}

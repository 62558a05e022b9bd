/*
 * Runs the home screen: its buttons lead to a run, the store, the settings and the save-star shop.
 * While the scene file is read, onResolveMenuSelector() ties button names to handlers and
 * onAssignMember() binds the score label. Entering the layer then pauses the music, refreshes the
 * score and starts reading the next run's files; the end of the transition may bring up the
 * first-start help.
 */
#include "shell/HomeLayer.h"

#include "shell/HelpScene.h"
#include "shell/QuitConfirmDlg.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelProtocol.h"
#include "store/BuySavestarScene.h"
#include "flow/ScreenFlow.h"
#include "shell/SysSetScene.h"

#include "config/ZephyxDataMgr.h"
#include "world/RunPreparation.h"
#include "store/NormalItemStoreLayerLoader.h"

using namespace engine;

HomeLayer* HomeLayer::create() {
    return createAutoreleased(new HomeLayer(), &HomeLayer::init);
}

bool HomeLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

MenuHandler HomeLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    if (selectorName == "onStartPressed") return [this](Ref* s) { onStartPressed(s); };
    // The names compared are those used in the scene file, and case counts: "onStorePressed" leads
    // to OnStorePressed().
    if (selectorName == "onStorePressed") return [this](Ref* s) { OnStorePressed(s); };
    if (selectorName == "onSysSetPressed") return [this](Ref* s) { onSysSetPressed(s); };
    if (selectorName == "onBuySavestar") return [this](Ref* s) { OnBuySavestar(s); };
    return {};
}

bool HomeLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this || memberName != "label_highScore") return false;
    // The cast of a null node is null too, so this branch also rejects a missing node, hence the
    // "null" in the message.
    if (!dynamic_cast<LabelProtocol*>(node)) {
        logError("HomeLayer: label_highScore is bound to a %s, not a label",
                 node ? node->getClassName() : "null");
        return false;
    }
    label_highScore = node;
    return true;
}

void HomeLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    NodeAdaptatorListener::onNodeLoaded(node, loader);
    // Only logged: the buttons work without the label, and showHighScore() copes with its absence.
    if (!label_highScore) logError("HomeLayer: label_highScore missing, no best score is shown");
}

void HomeLayer::onEnter() {
    Layer::onEnter();
    Audio::getInstance()->pauseBackgroundMusic();
    // Read on entry and not in init(), as the label is bound only after init() and the best score
    // may have changed since the last visit.
    showHighScore();
    // The next run's files are read while the player looks at the front screens.
    RunPreparation::startFor(ZephyxDataMgr::instance()->getPlayerLevel());
}

void HomeLayer::showHighScore() {
    // The label is kept as a Node, so the text is set through this cast while the colour goes
    // through the node itself. An unbound label gives null and nothing is shown.
    auto* label = dynamic_cast<LabelProtocol*>(label_highScore.get());
    if (!label) return;
    label->setString(std::to_string(ZephyxDataMgr::instance()->getHighScore()));
    label_highScore->setColor(Color3B(0, 0, 255));
}

void HomeLayer::onStartPressed(Ref* sender) {
    (void)sender;
    log("HomeLayer::onStartPressed");
    ScreenFlow::startRun();
}

void HomeLayer::OnStorePressed(Ref* sender) {
    (void)sender;
    log("in HomeLayer::OnStorePressed");
    // A store whose file fails to load is not shown: the player stays home.
    ScreenFlow::replaceWithLayer(NormalItemStoreLayerLoader::load());
}

void HomeLayer::onSysSetPressed(Ref* sender) {
    (void)sender;
    log("HomeLayer::onSysSetPressed");
    // The result of create() is not tested here; push() gets it as it is, along with the message
    // for a failure.
    ScreenFlow::push(SysSetScene::create(), "HomeLayer::onSysSetPressed  SysSetScene::create() return NULL!");
}

void HomeLayer::OnBuySavestar(Ref* sender) {
    (void)sender;
    log("HomeLayer::OnBuySavestar");
    ScreenFlow::push(BuySavestarScene::create(), "HomeLayer::OnBuySavestar  BuySavestarScene::create() return NULL!");
}

void HomeLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Waits for the end of the transition, so that the help is not pushed in the middle of a scene
    // change. The result is ignored, since false is the normal answer on later visits.
    HelpScene::showOnFirstStart();   // once, the very first time home is reached
}

void HomeLayer::keyBackClicked() {
    log("HomeLayer::keyBackClicked!");
    // Without its dialog the back key still leaves, as it did before it asked.
    if (!QuitConfirmDlg::showOver(this, &HomeLayer::onQuitAnswer)) ScreenFlow::quitGame();
}

// Only the ok button quits; a null button or one with another tag leaves the player on the home
// screen.
void HomeLayer::onQuitAnswer(Node* button) {
    if (button && button->getTag() == QuitConfirmDlg::kOkTag) ScreenFlow::quitGame();
}

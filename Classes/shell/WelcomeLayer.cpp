#include "shell/WelcomeLayer.h"

#include "shell/QuitConfirmDlg.h"

#include "engine/base/Log.h"
#include "engine/sceneio/ScenePictures.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"
#include "engine/sceneio/AnimationManager.h"
#include "flow/StartupFailure.h"
#include "shell/HomeLayerLoader.h"
#include "shell/HomeScene.h"
#include "flow/ScreenFlow.h"

using namespace engine;

namespace {
const char* const kHaveSaveKey = "isHaveSaveFileXml";
const char* const kHighestScoreKey = "HighestScore";
const char* const kFirstWriteKey = "firstStartWrite";
int g_firstWriteOwner;   // the scheduler's owner of that write

// The first start's marker and score reach the disk once the first frame is up: the write
// and its two fsyncs would hold that frame back, and a crash before it loses only these
// defaults, which the next start writes again.
void writeOnceTheFirstFrameIsUp() {
    Director* director = Director::getInstance();
    Scheduler* scheduler = director->getScheduler();
    scheduler->schedule(
        [director, scheduler](float) {
            if (director->getTotalFrames() == 0) return;   // the frame being made is the first
            scheduler->unschedule(kFirstWriteKey, &g_firstWriteOwner);
            UserDefault::getInstance()->flush();
        },
        static_cast<void*>(&g_firstWriteOwner), kFirstWriteKey, 0, Scheduler::kRepeatForever, 0, false);
}
}  // namespace

WelcomeLayer* WelcomeLayer::create() {
    return createAutoreleased(new WelcomeLayer(), &WelcomeLayer::init);
}

bool WelcomeLayer::init() {
    if (!Layer::init()) return false;
    getHighestHistorySorce();
    setKeypadEnabled(true);
    return true;
}

bool WelcomeLayer::isHaveSaveFile() {
    UserDefault* store = UserDefault::getInstance();
    if (store->getBoolForKey(kHaveSaveKey, false)) return true;
    store->setBoolForKey(kHaveSaveKey, true);
    store->setIntegerForKey(kHighestScoreKey, 0);
    writeOnceTheFirstFrameIsUp();
    return false;
}

int WelcomeLayer::getHighestHistorySorce() {
    if (!isHaveSaveFile()) return 0;
    return UserDefault::getInstance()->getIntegerForKey(kHighestScoreKey, 0);
}

void WelcomeLayer::onEnter() {
    Layer::onEnter();
    // Once the first frames are up, the home screen's pictures are read ahead.
    scheduleOnce([](float) { ScenePictures::prefetch("ui-home"); }, 0.1f, "prefetchHome");
    animationManager_ = dynamic_cast<AnimationManager*>(getUserObject());
    if (!animationManager_) {
        // A welcome file without its timeline would never lead on: go home at once.
        logError("WelcomeLayer: no animation manager, going to the home screen");
        scheduleOnce([this](float) { done(); }, 0, "welcomeDone");
        return;
    }
    animationManager_->setAnimationCompletedCallback([this]() { done(); });
}

void WelcomeLayer::onExit() {
    if (animationManager_) animationManager_->setAnimationCompletedCallback(nullptr);
    animationManager_ = nullptr;
    Layer::onExit();
}

void WelcomeLayer::done() {
    // The player is being asked "Quit?": home comes once they answer to stay.
    if (asking_) {
        homeWaiting_ = true;
        return;
    }
    HomeScene* home = HomeScene::create();
    if (!home) {
        logError("WelcomeLayer::done HomeScene::create() return NULL!");
        StartupFailure::stop(HomeLayerLoader::kFile);   // nothing to play from
        return;
    }
    TransitionScene* move = TransitionMoveInB::create(kToHomeSeconds, home);
    if (!move) {
        logError("WelcomeLayer::done transition could not be made, switching at once");
        Director::getInstance()->replaceScene(home);
        return;
    }
    Director::getInstance()->replaceScene(move);
}

void WelcomeLayer::keyBackClicked() {
    log("WelcomeLayer::keyBackClicked!");
    asking_ = QuitConfirmDlg::showOver(this, &WelcomeLayer::onQuitAnswer) != nullptr;
    if (!asking_) ScreenFlow::quitGame();
}

void WelcomeLayer::onQuitAnswer(Node* button) {
    asking_ = false;
    if (button && button->getTag() == QuitConfirmDlg::kOkTag) {
        ScreenFlow::quitGame();
        return;
    }
    if (!homeWaiting_) return;
    homeWaiting_ = false;
    // The dialog removes itself right after this answer; home follows on the next frame.
    scheduleOnce([this](float) { done(); }, 0, "WelcomeLayer.home");
}

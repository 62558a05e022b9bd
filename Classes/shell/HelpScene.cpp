#include "shell/HelpScene.h"

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "flow/ScreenFlow.h"
#include "shell/HelpLayer.h"
#include "shell/HelpLayerLoader.h"

using namespace engine;

namespace {
bool g_firstStartEnabled = false;   // the shell turns it on for windowed play
}

HelpScene* HelpScene::create() { return createAutoreleased(new HelpScene(), &HelpScene::init); }

bool HelpScene::init() {
    if (!Scene::init()) return false;
    layer_ = HelpLayerLoader::load();
    if (!layer_) {
        logError("HelpScene: HelpLayer load failed!");
        return false;
    }
    addChild(layer_);
    return true;
}

void HelpScene::setFirstStartEnabled(bool enabled) { g_firstStartEnabled = enabled; }

bool HelpScene::isFirstStartDue() {
    return g_firstStartEnabled && !UserDefault::getInstance()->getBoolForKey(kShownKey, false);
}

bool HelpScene::showOnFirstStart() {
    if (!isFirstStartDue()) return false;
    UserDefault* store = UserDefault::getInstance();
    if (!ScreenFlow::push(HelpScene::create(), "HelpScene: the first-start help could not be made")) return false;
    // Marked only once it was really shown, so a broken file does not skip it for good.
    store->setBoolForKey(kShownKey, true);
    store->flush();
    return true;
}

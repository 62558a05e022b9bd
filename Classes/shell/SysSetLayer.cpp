/*
 * Runs the settings switches, each a pair of menu items of which one is shown. While the scene
 * file is read, onAssignMember collects the items; onNodeLoaded then attaches the handlers and
 * shows the item that matches each stored setting. A press swaps the pair, adjusts Audio where
 * needed and stores "on" or "off" through SysCfgManager. onEnter reads the music setting again to
 * pause or resume playback.
 */
#include "shell/SysSetLayer.h"

#include "flow/ScreenFlow.h"
#include "shell/HelpScene.h"

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"

#include "config/SysCfg.h"
#include "config/SysCfgManager.h"

using namespace engine;

namespace {
// The same key has to be used for reading in onNodeLoaded and for writing in the press handler, or
// a switch would show one setting and change another.
const char* const kBackMusic = "backMusic";
const char* const kMusic = "music";
}  // namespace

SysSetLayer* SysSetLayer::create() {
    return createAutoreleased(new SysSetLayer(), &SysSetLayer::init);
}

bool SysSetLayer::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
}

// The null sender is fine because onClosePressed ignores its argument.
void SysSetLayer::keyBackClicked() { onClosePressed(nullptr); }

MenuHandler SysSetLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    // Another target or an unknown name yields an empty handler. The handlers returned below
    // capture this, so they must not be called once the layer is gone.
    if (target != this) return {};
    if (selectorName == "onClosePressed") return [this](Ref* s) { onClosePressed(s); };
    if (selectorName == "onHelpPressed") return [this](Ref* s) { onHelpPressed(s); };
    return {};
}

bool SysSetLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    RefPtr<MenuItem>* field = nullptr;
    if (memberName == "btn_backMusicOn") field = &btn_backMusicOn;
    else if (memberName == "btn_backMusicOff") field = &btn_backMusicOff;
    else if (memberName == "btn_musicOn") field = &btn_musicOn;
    else if (memberName == "btn_musicOff") field = &btn_musicOff;
    if (!field) return false;
    // The cast gives null for a null node as well as for a node of another type; either way the
    // field keeps its old value.
    auto* item = dynamic_cast<MenuItem*>(node);
    if (!item) {
        logError("SysSetLayer: %s is not a menu item", memberName.c_str());
        return false;
    }
    *field = item;
    return true;
}

void SysSetLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)node; (void)loader;   // the settings screen is deliberately not adapted
    // A switch works only with both of its buttons: one alone could never flip back.
    if (wirePair(btn_musicOn, "btn_musicOn", btn_musicOff, "btn_musicOff")) {
        // Both pointers are non-null here, since wirePair returned true. The two buttons share one
        // handler, which tells them apart by the sender.
        btn_musicOff->setCallback([this](Ref* b) { onMusicPressed(b); });
        btn_musicOn->setCallback([this](Ref* b) { onMusicPressed(b); });
    }
    if (wirePair(btn_backMusicOn, "btn_backMusicOn", btn_backMusicOff, "btn_backMusicOff")) {
        btn_backMusicOff->setCallback([this](Ref* b) { onVoicePressed(b); });
        btn_backMusicOn->setCallback([this](Ref* b) { onVoicePressed(b); });
    }
    // The visible button names the current state: with "backMusic" at "on", btn_backMusicOn is
    // shown and btn_backMusicOff hidden. This also runs for an incomplete pair, as showPair skips
    // a null item.
    if (isSettingOn(kBackMusic)) showPair(btn_backMusicOn, btn_backMusicOff);
    else showPair(btn_backMusicOff, btn_backMusicOn);
    if (isSettingOn(kMusic)) showPair(btn_musicOn, btn_musicOff);
    else showPair(btn_musicOff, btn_musicOn);
}

void SysSetLayer::onEnter() {
    Layer::onEnter();
    // Done on entering rather than on loading, so the music follows the setting each time the
    // layer enters. A missing setting counts as off and pauses it.
    if (isSettingOn(kBackMusic)) Audio::getInstance()->resumeBackgroundMusic();
    else Audio::getInstance()->pauseBackgroundMusic();
}

void SysSetLayer::onVoicePressed(Ref* sender) {
    log("SysSetLayer::onVoicePressed!");
    // A press on the On button means "switch off": it is hidden, the Off button appears, the music
    // pauses and "off" is stored. Any other sender, null included, switches on.
    if (sender && sender == btn_backMusicOn.get()) {
        showPair(btn_backMusicOff, btn_backMusicOn);
        Audio::getInstance()->pauseBackgroundMusic();
        changeSetting(kBackMusic, "off");
    } else {
        showPair(btn_backMusicOn, btn_backMusicOff);
        Audio::getInstance()->resumeBackgroundMusic();
        changeSetting(kBackMusic, "on");
    }
}

void SysSetLayer::onMusicPressed(Ref* sender) {
    log("SysSetLayer::onMusicPressed!");
    if (sender && sender == btn_musicOn.get()) {
        showPair(btn_musicOff, btn_musicOn);
        // Cuts off effects that are already sounding. Switching on has no counterpart, because
        // stopped effects are not brought back.
        Audio::getInstance()->stopAllEffects();
        changeSetting(kMusic, "off");
    } else {
        showPair(btn_musicOn, btn_musicOff);
        changeSetting(kMusic, "on");
    }
}

void SysSetLayer::onClosePressed(Ref* sender) {
    (void)sender;
    log("SysSetLayer::onClosePressed!");
    Director::getInstance()->popScene();
}

void SysSetLayer::onHelpPressed(Ref* sender) {
    (void)sender;
    log("SysSetLayer::onHelpPressed!");
    ScreenFlow::push(HelpScene::create(), "SysSetLayer::onHelpPressed  HelpScene::create() return NULL!");
}

bool SysSetLayer::wirePair(MenuItem* on, const char* onName, MenuItem* off, const char* offName) {
    // Two separate tests, so a file that lacks both buttons logs both names.
    if (!on) logError("SysSetLayer: %s missing from ui-sys-set, that switch does nothing", onName);
    if (!off) logError("SysSetLayer: %s missing from ui-sys-set, that switch does nothing", offName);
    return on && off;
}

void SysSetLayer::showPair(MenuItem* shown, MenuItem* hidden) {
    if (shown) shown->setVisible(true);
    if (hidden) hidden->setVisible(false);
}

bool SysSetLayer::isSettingOn(const std::string& name) {
    const SysCfg* cfg = SysCfgManager::create()->getCfg(name);
    // Only the exact text "on" counts as on; an absent setting or a value such as "ON" reads as
    // off.
    return cfg && cfg->getValue() == "on";
}

void SysSetLayer::changeSetting(const std::string& name, const std::string& value) {
    // A setting the file lacks is added for this session, so the switch does what it shows.
    SysCfgManager::create()->setCfgValue(name, value);
}

/*
 * Shows a run's numbers, buff icon and revive prompt, and opens the pause and shop screens from
 * its buttons. Digit labels are bound through onAssignMember; onEnter fits them to their plates
 * and clears the buff icons, and the update calls write the text. waitSave swaps the prompt into
 * its holder and puts up the touch blocker. The blocker does not come down with the prompt: that
 * takes a call to removeNoTouchLayer.
 */
#include "hud/ControlLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelProtocol.h"
#include "hud/DeathNode.h"
#include "hud/LabelCoins.h"
#include "hud/LabelScore.h"
#include "hud/NoTouchLayer.h"
#include "flow/ScreenFlow.h"

using namespace engine;

ControlLayer* ControlLayer::create() {
    return createAutoreleased(new ControlLayer(), &ControlLayer::init);
}

bool ControlLayer::init() { return Layer::init(); }

MenuHandler ControlLayer::onResolveMenuSelector(Ref* target, const std::string& selectorName) {
    if (target != this) return {};
    if (selectorName == "onPausePressed") return [this](Ref* s) { onPausePressed(s); };
    if (selectorName == "onSavePressed") return [this](Ref* s) { onSavePressed(s); };
    return {};
}

bool ControlLayer::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    // Both counters are LabelCoins, so one branch serves them and the name picks the field. A node
    // of the wrong type is refused, and the field keeps what it held before.
    if (memberName == "labelCoins_" || memberName == "labelSaves_") {
        LabelCoins* label = dynamic_cast<LabelCoins*>(node);
        if (!label) {
            logError("ControlLayer: %s is bound to a %s, not a LabelCoins", memberName.c_str(),
                     node ? node->getClassName() : "null");
            return false;
        }
        (memberName == "labelCoins_" ? labelCoins_ : labelSaves_) = label;   // releases the old one
        return true;
    }
    if (memberName == "labelScore_") {
        LabelScore* label = dynamic_cast<LabelScore*>(node);
        if (!label) {
            logError("ControlLayer: labelScore_ is bound to a %s, not a LabelScore",
                     node ? node->getClassName() : "null");
            return false;
        }
        labelScore_ = label;
        return true;
    }
    return false;
}

void ControlLayer::onEnter() {
    Layer::onEnter();
    for (LabelAtlas* label : {static_cast<LabelAtlas*>(labelScore_.get()), static_cast<LabelAtlas*>(labelCoins_.get()),
                              static_cast<LabelAtlas*>(labelSaves_.get())})
        fitToPlate(label);
    // Each entry starts with no icon shown, so a buff still active after a return needs
    // updateBuffIcon again.
    hideAllBuffIcon();
    Node* holder = getPromptHolder();
    if (!holder) return;
    // Back from the pause screen or the shop: the prompt may show a stale count.
    if (DeathNode* prompt = getDeathNode()) prompt->setSaves();
}

// --- values ------------------------------------------------------------------------------

void ControlLayer::fitToPlate(LabelAtlas* label) {
    Node* counter = label ? label->getParent() : nullptr;
    if (!counter) return;
    Sprite* plate = nullptr;   // drawn first, behind the icon and the digits
    for (Node* child : counter->getChildren()) {
        plate = dynamic_cast<Sprite*>(child);
        if (plate) break;
    }
    // The scale is a divisor below, so a label scaled to zero or mirrored keeps the width limit it
    // has.
    if (!plate || label->getScaleX() <= 0) return;
    const Rect box = plate->boundingBox();
    const float inset = box.size.height / 4;   // clear of the pill's rounded end
    const float x = label->getPositionX(), a = label->getAnchorPoint().x, s = label->getScaleX();
    float room = 0;
    // Room to the right of the anchor, in the label's unscaled units, hence the division by the
    // scale. On a plate from x 0 to 100 and 40 high the inset is 10, so a label at x 30 with
    // anchor 0 and scale 0.5 gets (100 - 10 - 30) / 0.5 = 120.
    if (a < 1) room = (box.getMaxX() - inset - x) / ((1 - a) * s);
    if (a > 0) {
        const float left = (x - box.getMinX() - inset) / (a * s);
        // A label anchored between its ends grows both ways, so the tighter side decides. On the
        // same plate, anchor 0.5, scale 1 and x 40 give 100 on the right and 60 on the left, so 60
        // is used.
        room = a < 1 ? std::min(room, left) : left;
    }
    // A label placed outside the inset area yields zero or negative room; the floor of 1 keeps the
    // limit positive.
    label->setMaxWidth(std::max(room, 1.0f));
}

void ControlLayer::showValue(Node* label, int value) {
    // A value out of range leaves the old text standing. The largest one allowed takes ten digits
    // and a terminator, which fits the buffer below.
    if (value < 0 || value > kMaxShownValue) return;
    auto* text = dynamic_cast<LabelProtocol*>(label);
    if (!text) return;
    char buf[16];
    snprintf(buf, sizeof buf, "%d", value);
    text->setString(buf);
}

void ControlLayer::updateScore(int score) { showValue(labelScore_.get(), score); }
void ControlLayer::updateCoins(int coins) { showValue(labelCoins_.get(), coins); }
void ControlLayer::updateSaves(int saves) { showValue(labelSaves_.get(), saves); }

// --- buff icons --------------------------------------------------------------------------

Node* ControlLayer::getBuffIconNode() {
    Node* top = getChildByTag(kTopNodeTag);
    Node* icons = top ? top->getChildByTag(kBuffIconNodeTag) : nullptr;
    if (!icons) log("buffIconNode is NULL in ControlLayer::getBuffIconNode");
    return icons;
}

int ControlLayer::hideAllBuffIcon() {
    Node* icons = getBuffIconNode();
    if (!icons) return 0;
    for (Node* icon : icons->getChildren()) icon->setVisible(false);
    return 0;
}

int ControlLayer::updateBuffIcon(int iconTag, bool visible) {
    // Hiding them all first keeps at most one icon of the group visible. An unknown tag therefore
    // still clears the display before -1 is returned.
    hideAllBuffIcon();
    Node* icons = getBuffIconNode();
    Node* icon = icons ? icons->getChildByTag(iconTag) : nullptr;
    if (!icon) return -1;
    icon->setVisible(visible);
    return 0;
}

// --- revive prompt -----------------------------------------------------------------------

Node* ControlLayer::getPromptHolder() {
    Node* holder = getChildByTag(kPromptHolderTag);
    if (!holder) logError("ControlLayer: the prompt holder (child with tag 100) is missing");
    return holder;
}

DeathNode* ControlLayer::getDeathNode() const {
    Node* holder = getChildByTag(kPromptHolderTag);
    if (!holder || holder->getChildren().empty()) return nullptr;
    // waitSave empties the holder before adding a prompt, so the prompt is the first child. A
    // first child of another type gives nullptr.
    return dynamic_cast<DeathNode*>(holder->getChildren().front());
}

void ControlLayer::addNoTouchLayer() {
    if (noTouchLayer_) return;   // one blocker is enough, and a second could never be removed
    noTouchLayer_ = NoTouchLayer::create();
    if (noTouchLayer_) addChild(noTouchLayer_, 0);
}

void ControlLayer::removeNoTouchLayer() {
    if (!noTouchLayer_) return;
    removeChild(noTouchLayer_, true);
    // The pointer must be cleared along with the removal: it would otherwise outlive the child,
    // and addNoTouchLayer would take the blocker for present and add none.
    noTouchLayer_ = nullptr;
}

int ControlLayer::waitSave(DeathNode* prompt) {
    log("ControlLayer::waitSave!");
    Audio* audio = Audio::getInstance();
    // The sound changes come before the checks, so the music is already paused when -1 or -2 is
    // returned, and nothing in this method resumes it.
    audio->pauseBackgroundMusic();
    // The run's sounds stop first, or the prompt's own sound would be cut with them.
    audio->stopAllEffects();
    audio->playEffect("sound/button.mp3");
    // The blocker goes up only once the prompt can be shown: a blocker without a prompt
    // would leave the player stuck in a run that never ends.
    if (!prompt) {
        logError("ControlLayer::waitSave: no revive prompt to show");
        return -1;
    }
    Node* holder = getPromptHolder();
    if (!holder) return -2;
    holder->removeAllChildren();   // an older prompt's countdown must not end this one
    addNoTouchLayer();
    holder->addChild(prompt);
    return 0;
}

// --- buttons -----------------------------------------------------------------------------

void ControlLayer::onPausePressed(Ref* sender) {
    (void)sender;
    log("ControlLayer::onPausePressed!");
    ScreenFlow::pushPauseScene();
}

void ControlLayer::onSavePressed(Ref* sender) {
    (void)sender;
    log("ControlLayer::onSavePressed!");
    ScreenFlow::push(ScreenFlow::createSavestarShopScene(),
                     "ControlLayer::onSavePressed BuySavestarScene::create() return NULL!");
}

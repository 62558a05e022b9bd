#include "autoplay/AutoplayBot.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "engine/base/Array.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "hero/Zephyx.h"
#include "world/GameLayer.h"
#include "objects/GameObj.h"
#include "world/GameScene.h"

using namespace engine;

namespace {

// What an item is worth to the bot as the next thing to touch; 0 means never aim at it.
float itemWorth(GameObjectType kind, bool falling) {
    switch (kind) {
        case kGameObjectGoldVoltra: case kGameObjectSilverVoltra: case kGameObjectVoltraLogo: return 5;
        case kGameObjectYueLao: case kGameObjectCaiShen: case kGameObjectFuXing: return 4;
        case kGameObjectSpringbed: case kGameObjectUmbrella: return 3;
        case kGameObjectDesk: case kGameObjectScreen: case kGameObjectKeyboard: case kGameObjectDocuments: return 2;
        case kGameObjectCoin: return 1;   // a hearts coin relaunches nobody: not worth aiming at
        case kGameObjectMaleBoss: case kGameObjectFemaleBoss: return falling ? 2 : 0;   // a stomp relaunches
        default: return 0;
    }
}

bool isHazard(GameObjectType kind, bool falling) {
    if (kind == kGameObjectRedBomb || kind == kGameObjectGarbageFood) return true;
    return !falling && (kind == kGameObjectMaleBoss || kind == kGameObjectFemaleBoss);
}

void collectItems(Node* node, std::vector<ItemObject*>* out) {
    for (Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<ItemObject*>(child)) out->push_back(item);
        else collectItems(child, out);
    }
}

Vec2 worldOf(const Node* n) {
    return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
}

// A boss or bomb close to the hero that has just been touched: what threw him down.
bool touchedHazardNear(GameLayer* layer, const Vec2& h) {
    if (!layer->getForegrounds()) return false;
    for (Ref* r : *layer->getForegrounds()) {
        std::vector<ItemObject*> items;
        collectItems(static_cast<Node*>(r), &items);
        for (ItemObject* item : items) {
            const GameObjectType kind = item->getGameObjectType();
            if (!isHazard(kind, false) || !item->getAlreadyCollised()) continue;
            const Vec2 p = worldOf(item);
            if (std::fabs(p.y - h.y) < 200 && std::fabs(p.x - h.x) < 200) return true;
        }
    }
    return false;
}

bool isPressable(MenuItem* item) {
    if (!item->isEnabled() || !NodeQuery::isShown(item)) return false;
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    return !menu || menu->isEnabled();
}

MenuItem* findButton(Scene* scene, const char* selector) {
    Node* found = NodeQuery::findFirst(scene, [selector](Node* n) {
        auto* item = dynamic_cast<MenuItem*>(n);
        return item && item->getSelectorName() == selector && isPressable(item);
    });
    return static_cast<MenuItem*>(found);
}

float wrapped(float dx, float width) {
    if (dx > width / 2) dx -= width;
    if (dx < -width / 2) dx += width;
    return dx;
}

}  // namespace

AutoplayBot::AutoplayBot(int runs, long seed) : runs_(runs), seed_(seed) {}

long AutoplayBot::runSeed(long seed, int run) { return seed * 100003L + run; }

float AutoplayBot::steerTilt(float heroX, float targetX, float width) {
    const float dx = wrapped(targetX - heroX, width);
    if (std::fabs(dx) <= 6) return 0;
    // Thousandths only, so a replay's text holds the very value sent.
    return std::round(std::max(-0.8f, std::min(0.8f, dx / 110)) * 1000) / 1000;
}

bool AutoplayBot::onFrame(unsigned long frame) {
    (void)frame;
    Input* input = Input::getInstance();
    if (tapDown_) {
        // Seeded right before the lift that starts the run, so the run's first draw uses it.
        if (pendingSeed_ >= 0) {
            srand48(pendingSeed_);
            if (onReseed) onReseed(pendingSeed_);
            pendingSeed_ = -1;
        }
        input->injectTouchEnded(tapPoint_);
        tapDown_ = false;
        return true;
    }
    if (isDone()) return false;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return true;
    const char* name = scene->getClassName();
    if (std::strcmp(name, "GameScene") == 0) {
        GameLayer* layer = static_cast<GameScene*>(scene)->getGameLayer();
        Zephyx* hero = layer ? layer->getZephyx() : nullptr;
        if (!hero) return true;
        watchRun(layer, hero);
        if (capped_) {
            sendTilt(0);
            input->injectBackKey();   // to the pause screen, and home from there
            return true;
        }
        const ZephyxStateType state = hero->getZephyxStateType();
        if (state == kZephyxStateDeath && hero->getSaves() > 0 && tapButton(scene, "onSavePressed", false)) {
            ++current_.revives;
            return true;
        }
        steer(layer, hero);
    } else if (std::strcmp(name, "HomeScene") == 0) {
        if (inRun_) finishRun("frame cap");
        if (!isDone()) tapButton(scene, "onStartPressed", true);
    } else if (std::strcmp(name, "GameOverScene") == 0) {
        if (inRun_) finishRun(causeOfEnd());
        if (!isDone()) tapButton(scene, "onOkPressed", true);
    } else if (std::strcmp(name, "PauseScene") == 0) {
        tapButton(scene, capped_ ? "onHomePressed" : "onContinuePressed", false);
    } else if (std::strcmp(name, "LevelFinishScene") == 0) {
        tapButton(scene, "onContinuePressed", false);
    } else if (std::strcmp(name, "BuySavestarScene") == 0) {
        tapButton(scene, "onClosePressed", false);
    }
    return !isDone() || tapDown_;
}

bool AutoplayBot::tapButton(Scene* scene, const char* selector, bool reseedFirst) {
    MenuItem* item = findButton(scene, selector);
    if (!item) return false;
    const Size size = item->getContentSize();
    tapPoint_ = item->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    Input::getInstance()->injectTouchBegan(tapPoint_);
    tapDown_ = true;
    if (reseedFirst) pendingSeed_ = runSeed(seed_, static_cast<int>(results_.size()));
    return true;
}

void AutoplayBot::watchRun(GameLayer* layer, Zephyx* hero) {
    if (!inRun_ || layer != layer_) {
        if (inRun_) finishRun(causeOfEnd());   // a new run replaced the old one directly
        inRun_ = true;
        layer_ = layer;
        current_ = AutoplayResult();
        current_.run = static_cast<int>(results_.size());
        current_.seed = runSeed(seed_, current_.run);
        runFrames_ = lastKnock_ = deathFrame_ = 0;
        prevState_ = 0;
        capped_ = false;
        lastTilt_ = 0;
    }
    ++runFrames_;
    current_.height = std::max(current_.height, hero->getScore());
    current_.coins = hero->getCoins();
    current_.level = layer->getCurLevel();
    current_.frames = runFrames_;
    const ZephyxStateType state = hero->getZephyxStateType();
    if (prevState_ == kZephyxStateRasing && state == kZephyxStateFalling && touchedHazardNear(layer, hero->getZephyxWorldPos()))
        lastKnock_ = runFrames_;
    if (state == kZephyxStateDeath && prevState_ != kZephyxStateDeath) deathFrame_ = runFrames_;
    prevState_ = state;
    if (runFrames_ >= kRunFrameCap) capped_ = true;
}

std::string AutoplayBot::causeOfEnd() const {
    if (lastKnock_ > 0 && deathFrame_ >= lastKnock_ && deathFrame_ - lastKnock_ < 300) return "knocked down";
    return "no relaunch";
}

void AutoplayBot::finishRun(const std::string& cause) {
    current_.cause = cause;
    results_.push_back(current_);
    inRun_ = false;
    layer_ = nullptr;
    if (onRunEnd) onRunEnd(current_);
}

void AutoplayBot::steer(GameLayer* layer, Zephyx* hero) {
    const ZephyxStateType state = hero->getZephyxStateType();
    if (state == kZephyxStateDeath || state == kZephyxStateGameOver || !layer->getForegrounds()) {
        sendTilt(0);
        return;
    }
    const bool falling = state == kZephyxStateFalling;
    const Vec2 h = hero->getZephyxWorldPos();
    const float width = Director::getInstance()->getWinSize().width;
    ItemObject* best = nullptr;
    float bestScore = 0;
    std::vector<Vec2> hazards;
    for (Ref* r : *layer->getForegrounds()) {
        std::vector<ItemObject*> items;
        collectItems(static_cast<Node*>(r), &items);
        for (ItemObject* item : items) {
            if (!item->isVisible() || item->getAlreadyCollised()) continue;
            const GameObjectType kind = item->getGameObjectType();
            const Vec2 p = worldOf(item);
            const float dy = p.y - h.y;
            if (isHazard(kind, falling) && std::fabs(dy) < 260) hazards.push_back(p);
            const float worth = itemWorth(kind, falling);
            if (worth <= 0) continue;
            // Within reach: above and not too far while rising, below while falling.
            const bool reach = falling ? (dy < 40 && dy > -650) : (dy > 10 && dy < 450);
            if (!reach) continue;
            const float dx = std::fabs(wrapped(p.x - h.x, width));
            const float score = worth * 100 - std::fabs(dy) * 0.4f - dx * 0.5f;
            if (!best || score > bestScore) {
                best = item;
                bestScore = score;
            }
        }
    }
    float targetX = best ? worldOf(best).x : h.x;
    // Hazards close in height push the target sideways, away from them.
    for (const Vec2& z : hazards) {
        const float dx = wrapped(targetX - z.x, width);
        if (std::fabs(dx) < 70) targetX = z.x + (dx >= 0 ? 90.0f : -90.0f);
    }
    sendTilt(steerTilt(h.x, targetX, width));
}

void AutoplayBot::sendTilt(float tilt) {
    // A held tilt stays with the game; only changes are sent, which keeps replays short.
    if (std::fabs(tilt - lastTilt_) < 0.02f && !(tilt == 0 && lastTilt_ != 0)) return;
    lastTilt_ = tilt;
    Input::getInstance()->injectTilt(tilt);
}

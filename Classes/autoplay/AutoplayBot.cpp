#include "autoplay/AutoplayBot.h"
#include "config/ZephyxDataMgr.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "autoplay/BotSight.h"
#include "engine/base/Array.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "hero/Zephyx.h"
#include "hud/DeathNode.h"
#include "objects/GameObj.h"
#include "world/ForeGroupLayer.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

namespace {

// A boss or bomb close to the hero that has just been touched: what threw him down.
bool touchedHazardNear(GameLayer* layer, const Vec2& h) {
    for (const SeenItem& s : BotSight::look(layer)) {
        if (!BotSight::isHazard(s.kind, false) || !s.item->getAlreadyCollised()) continue;
        if (std::fabs(s.pos.y - h.y) < 200 && std::fabs(s.pos.x - h.x) < 200) return true;
    }
    return false;
}

bool isPressable(MenuItem* item) {
    if (!item->isEnabled() || !NodeQuery::isShown(item)) return false;
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    return !menu || menu->isEnabled();
}

Node* revivePrompt(Scene* scene) {
    return NodeQuery::findFirst(scene, [](Node* n) { return dynamic_cast<DeathNode*>(n) != nullptr; });
}

MenuItem* findButton(Node* root, const char* selector) {
    if (!root) return nullptr;
    Node* found = NodeQuery::findFirst(root, [selector](Node* n) {
        auto* item = dynamic_cast<MenuItem*>(n);
        return item && item->getSelectorName() == selector && isPressable(item);
    });
    return static_cast<MenuItem*>(found);
}

}  // namespace

AutoplayBot::AutoplayBot(int runs, long seed, const AutoplaySkill& skill)
    : runs_(runs), seed_(seed), skill_(skill), pilot_(skill) {}

long AutoplayBot::runSeed(long seed, int run) { return seed * 100003L + run; }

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
        // The prompt's own button, paid with the player's save stars (the hero keeps no
        // count of his own); the HUD's save-star shop button shares its selector.
        if (state == kZephyxStateDeath && ZephyxDataMgr::instance()->getSavestarNum() > 0 &&
            tapButton(revivePrompt(scene), "onSavePressed", false)) {
            ++current_.revives;
            current_.firstFall = false;   // he goes on: that fall did not end the run
            return true;
        }
        sendTilt(pilot_.steer(layer, hero));
    } else if (std::strcmp(name, "HomeScene") == 0) {
        if (inRun_) finishRun(capCause_.empty() ? "frame cap" : capCause_);
        if (!isDone()) tapButton(scene, "onStartPressed", true);
    } else if (std::strcmp(name, "GameOverScene") == 0) {
        if (inRun_) finishRun(causeOfEnd());
        if (!isDone()) tapButton(scene, "onOkPressed", true);
    } else if (std::strcmp(name, "PauseScene") == 0) {
        tapButton(scene, capped_ ? "onHomePressed" : "onContinuePressed", false);
    } else if (std::strcmp(name, "LevelFinishScene") == 0) {
        tapButton(scene, "onContinuePressed", false);
    } else if (std::strcmp(name, "BuySavestarScene") == 0) {
        tapButton(scene, "onReturn", false);
    }
    return !isDone() || tapDown_;
}

bool AutoplayBot::tapButton(Node* root, const char* selector, bool reseedFirst) {
    MenuItem* item = findButton(root, selector);
    if (!item) return false;
    const Size size = item->getContentSize();
    tapPoint_ = item->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    Input::getInstance()->injectTouchBegan(tapPoint_);
    tapDown_ = true;
    if (reseedFirst) pendingSeed_ = runSeed(seed_, static_cast<int>(results_.size()));
    return true;
}

void AutoplayBot::startResult(GameLayer* layer) {
    inRun_ = true;
    layer_ = layer;
    current_ = AutoplayResult();
    current_.run = static_cast<int>(results_.size());
    current_.seed = runSeed(seed_, current_.run);
    current_.skill = skill_.name;
    current_.startLevel = current_.level = layer->getCurLevel();
    runFrames_ = lastKnock_ = deathFrame_ = 0;
    prevState_ = 0;
    prevClimb_ = 0;
    levelBase_ = 0;
    deaths_ = 0;
    capped_ = false;
    capCause_.clear();
    turnSegment_.clear();
    turnSegmentY_ = 0;
    lastTilt_ = 0;
    pilot_.startRun(current_.seed);
}

// A relaunch shows as a climb that speeds up from one frame to the next while he flies on
// a jump; the end of the launch (which slows him) and its start are not counted.
void AutoplayBot::countRelaunch(Zephyx* hero, ZephyxStateTypeValue state) {
    const float climb = hero->getMoveDistanceY(0);
    const bool flying = prevState_ == kZephyxStateRasing || prevState_ == kZephyxStateFalling;
    if (flying && state != kZephyxStateDeath && climb > prevClimb_ + 1) ++current_.relaunches;
    prevClimb_ = climb;
}

void AutoplayBot::watchRun(GameLayer* layer, Zephyx* hero) {
    if (!inRun_ || layer != layer_) {
        if (inRun_) finishRun(causeOfEnd());   // a new run replaced the old one directly
        startResult(layer);
    }
    ++runFrames_;
    current_.height = std::max(current_.height, hero->getScore());
    current_.coins = hero->getCoins();
    if (layer->getCurLevel() != current_.level) {
        current_.level = layer->getCurLevel();
        current_.levelFrames.push_back(runFrames_);
        levelBase_ = hero->getScore();
    }
    current_.levelHeight = current_.height - levelBase_;
    current_.frames = runFrames_;
    const ZephyxStateType state = hero->getZephyxStateType();
    countRelaunch(hero, state);
    if (prevState_ != kZephyxStateFalling && state == kZephyxStateFalling) noteTurn(layer, hero->getZephyxWorldPos());
    if (prevState_ == kZephyxStateRasing && state == kZephyxStateFalling && touchedHazardNear(layer, hero->getZephyxWorldPos()))
        lastKnock_ = runFrames_;
    if (state == kZephyxStateDeath && prevState_ != kZephyxStateDeath) {
        deathFrame_ = runFrames_;
        if (deaths_++ == 0 && current_.relaunches == 0) current_.firstFall = true;
        current_.endSegment = turnSegment_;
        current_.endSegmentY = turnSegmentY_;
    }
    prevState_ = state;
    if (runFrames_ >= kRunFrameCap) capped_ = true, capCause_ = "frame cap";
    if (levelLimit_ > 0 && !capped_ && reachedLevelLimit()) capped_ = true, capCause_ = "level limit";
}

// The tenth level is the last the scenery reaches: there a level's climb stands for a level.
bool AutoplayBot::reachedLevelLimit() const {
    const int climbed = current_.level - current_.startLevel;
    if (climbed >= levelLimit_) return true;
    return current_.level >= kLastLevel && current_.levelHeight >= kLevelClimb * (levelLimit_ - climbed);
}

// The segment file and the height in it of the hero's turn from rising to falling, read as
// he turns (the world moves on as he falls): the last one before he drops out is where the
// run was lost, so that a level's designer sees which stretch ends runs.
void AutoplayBot::noteTurn(GameLayer* layer, const Vec2& where) {
    turnSegment_.clear();
    turnSegmentY_ = 0;
    for (Ref* r : *layer->getForegrounds()) {
        auto* segment = static_cast<ForeGroupLayer*>(r);
        const float y = where.y - segment->getPositionY();
        if (y < 0 || y > segment->getContentSize().height + 150) continue;
        for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) {
            if (layer->getCachedForeground(segment->getLevel(), i) != segment) continue;
            turnSegment_ = GameLayer::foregroundFileName(segment->getLevel(), i);
            turnSegmentY_ = static_cast<int>(y);
            return;
        }
    }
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

void AutoplayBot::sendTilt(float tilt) {
    // A held tilt stays with the game; only changes are sent, which keeps replays short.
    if (std::fabs(tilt - lastTilt_) < 0.02f && !(tilt == 0 && lastTilt_ != 0)) return;
    lastTilt_ = tilt;
    Input::getInstance()->injectTilt(tilt);
}

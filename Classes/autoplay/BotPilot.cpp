#include "autoplay/BotPilot.h"
#include <algorithm>
#include <cmath>
#include "engine/scene/Director.h"
#include "hero/Zephyx.h"
#include "objects/GameObj.h"
#include "world/GameLayer.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Desk, screen, keyboard, spring bed and a boss's head throw only a falling hero.
bool relaunchesOnlyFalling(GameObjectType kind) {
    return kind == kGameObjectDesk || kind == kGameObjectScreen || kind == kGameObjectKeyboard ||
           kind == kGameObjectSpringbed || kind == kGameObjectMaleBoss || kind == kGameObjectFemaleBoss;
}

float thousandths(float v) { return std::round(v * 1000) / 1000; }

float wrapInto(float x, float width) {
    x = std::fmod(x, width);
    return x < 0 ? x + width : x;
}

}  // namespace

void BotPilot::startRun(long runSeed) {
    random_.seed(static_cast<uint32_t>(runSeed * 2654435761u) ^ static_cast<uint32_t>(skill_.reactionFrames * 977));
    underWay_.clear();
    decided_ = 0;
    sinceDecision_ = 0;
    frame_ = 0;
    target_ = nullptr;
    aimOffset_ = 0;
    lapse_ = 0;
    judged_.clear();
    lastClimb_ = speedY_ = gravity_ = sinking_ = 0;
}

float BotPilot::steerTilt(float heroX, float targetX, float width) {
    const float dx = BotSight::wrapped(targetX - heroX, width);
    if (std::fabs(dx) <= 6) return 0;
    // Thousandths only, so a replay's text holds the very value sent.
    return thousandths(std::max(-0.8f, std::min(0.8f, dx / 110)));
}

float BotPilot::timeToHeight(float dy, float v, float g) {
    if (g < 1) {
        if (std::fabs(v) < 1e-3f) return std::fabs(dy) < 1 ? 0 : -1;
        const float t = dy / v;
        return t >= 0 ? t : -1;
    }
    const float disc = v * v - 2 * g * dy;
    if (disc < 0) return -1;   // above the top of his jump
    const float r = std::sqrt(disc);
    if ((v - r) / g >= 0) return (v - r) / g;
    const float t = (v + r) / g;
    return t >= 0 ? t : -1;
}

float BotPilot::steer(GameLayer* layer, Zephyx* hero) {
    ++frame_;
    return skill_.perfect ? perfectTilt(layer, hero) : humanTilt(layer, hero);
}

// --- the machine ----------------------------------------------------------------------

float BotPilot::perfectTilt(GameLayer* layer, Zephyx* hero) {
    const ZephyxStateType state = hero->getZephyxStateType();
    if (state == kZephyxStateDeath || state == kZephyxStateGameOver || !layer->getForegrounds()) return 0;
    const bool falling = state == kZephyxStateFalling;
    const Vec2 h = hero->getZephyxWorldPos();
    const float width = Director::getInstance()->getWinSize().width;
    const SeenItem* best = nullptr;
    float bestScore = 0;
    const std::vector<SeenItem> seen = BotSight::look(layer);
    std::vector<Vec2> hazards;
    for (const SeenItem& s : seen) {
        if (s.spent) continue;
        const float dy = s.pos.y - h.y;
        if (BotSight::isHazard(s.kind, falling) && std::fabs(dy) < 260) hazards.push_back(s.pos);
        const float worth = BotSight::worth(s.kind, falling);
        if (worth <= 0) continue;
        // Within reach: above and not too far while rising, below while falling.
        const bool reach = falling ? (dy < 40 && dy > -650) : (dy > 10 && dy < 450);
        if (!reach) continue;
        const float dx = std::fabs(BotSight::wrapped(s.pos.x - h.x, width));
        const float score = worth * 100 - std::fabs(dy) * 0.4f - dx * 0.5f;
        if (!best || score > bestScore) {
            best = &s;
            bestScore = score;
        }
    }
    float targetX = best ? best->pos.x : h.x;
    // Hazards close in height push the target sideways, away from them.
    for (const Vec2& z : hazards) {
        const float dx = BotSight::wrapped(targetX - z.x, width);
        if (std::fabs(dx) < 70) targetX = z.x + (dx >= 0 ? 90.0f : -90.0f);
    }
    return steerTilt(h.x, targetX, width);
}

// --- the human ------------------------------------------------------------------------

void BotPilot::readClimb(Zephyx* hero) {
    const float climb = hero->getMoveDistanceY(kFrame) / kFrame;
    const float slowing = (lastClimb_ - climb) / kFrame;
    // He knows how fast a jump slows: from the last frame that slowed him like one. A relaunch
    // (a sudden speed-up) or a boost (no slowing) tells nothing, and leaves what he knew.
    if (slowing > 300 && slowing < 6000) gravity_ = slowing;
    lastClimb_ = speedY_ = climb;
    // He also knows that on the screen he sinks while he rises, and drifts back to the middle
    // after a boost carried him up: what he will lose of the height he climbs.
    const float screenY = hero->getZephyxWorldPos().y;
    const float middle = Director::getInstance()->getWinSize().height / 2;
    sinking_ = 30 + std::max(0.0f, screenY - middle);
}

float BotPilot::pendingDrift() const {
    float drift = 0;
    for (float t : underWay_) drift += t * kTiltSpeed * kFrame;
    return drift;
}

bool BotPilot::isMisjudged(const SeenItem& s) {
    if (skill_.misjudge <= 0) return false;
    auto it = judged_.find(s.item);
    // Seen again after a while out of sight: judged afresh, as a new item would be.
    if (it == judged_.end() || frame_ - it->second.seenFrame > 90) {
        const bool wrong = random_.chance(skill_.misjudge);
        it = judged_.insert_or_assign(s.item, Judgement{wrong, frame_}).first;
    }
    it->second.seenFrame = frame_;
    return it->second.misjudged;
}

float BotPilot::scoreOf(const SeenItem& s, const Vec2& h, float fromX, float width, float worth) const {
    const float dy = s.pos.y - h.y;
    const float dx = std::fabs(BotSight::wrapped(s.pos.x - fromX, width));
    const float base = worth * 100 - std::fabs(dy) * 0.4f - dx * 0.5f;
    // The boxes touch a little before the centres meet. The item he is after already he
    // keeps trying for while it is nearly in reach: people do not give up on a close one.
    const bool chosen = s.item == target_;
    const float touch = std::max(0.0f, (heroBox_.height + s.height) * 0.5f - (chosen ? -20 : 12));
    const float rise = dy + (dy > 0 ? sinking_ : 0);
    const float level = rise > touch ? rise - touch : (rise < -touch ? rise + touch : 0);
    // Near enough sideways, counting the two boxes' half widths; moving takes his own delay first.
    const float sideways = std::max(0.0f, dx - (heroBox_.width + s.width) * 0.5f + 12);
    const float lag = (skill_.reactionFrames + skill_.decisionFrames) * kFrame;
    float needed = sideways > 0 ? lag + sideways / (skill_.maxTilt * kTiltSpeed) - (chosen ? 0.1f : 0) : 0;
    if (!skill_.judgesSideways) needed = 0;   // he goes for it, whether he can make it or not
    // He passes that height going up, then again coming down: either will do if he is there.
    float t = timeToHeight(level, speedY_, gravity_);
    if (t < 0) return -1e9f;
    bool descending = speedY_ - gravity_ * t < 0;
    if ((needed > t + 0.05f || (relaunchesOnlyFalling(s.kind) && !descending)) && !descending && gravity_ >= 1) {
        t = (speedY_ + std::sqrt(std::max(0.0f, speedY_ * speedY_ - 2 * gravity_ * level))) / gravity_;
        descending = true;
    }
    if (needed > t + 0.05f || (relaunchesOnlyFalling(s.kind) && !descending)) return -1e9f;
    // What is above him comes first; what lies below is for when nothing above can be had.
    return dy > 0 ? base + 1000 : base;
}

const SeenItem* BotPilot::chooseTarget(const std::vector<SeenItem>& seen, const Vec2& h, float width, bool falling) {
    const SeenItem* best = nullptr;
    const SeenItem* current = nullptr;
    float bestScore = -1e8f, currentScore = -1e8f;
    for (const SeenItem& s : seen) {
        if (s.spent) continue;
        const float dy = s.pos.y - h.y;
        if (dy > skill_.lookAhead || dy < -skill_.lookBelow) continue;   // beyond what he reads
        if (boosting_ && dy < 200) continue;   // carried up: he lines up for where the boost ends
        float worth = BotSight::worth(s.kind, falling);
        const bool hazard = BotSight::isHazard(s.kind, falling) || BotSight::isNuisance(s.kind);
        if (isMisjudged(s)) worth = hazard || worth <= 0 ? 1 : 0;   // a bomb taken for a coin, a coin overlooked
        else if (hazard) worth = 0;
        if (worth <= 0) continue;
        const float score = scoreOf(s, h, h.x, width, worth);
        if (score <= -1e8f) continue;
        if (s.item == target_) {
            current = &s;
            currentScore = score;
        }
        if (score > bestScore) {
            best = &s;
            bestScore = score;
        }
    }
    // He keeps to the item he chose unless a clearly better one turns up.
    if (current && bestScore < currentScore + 40) return current;
    return best;
}

float BotPilot::avoidHazards(const std::vector<SeenItem>& seen, const Vec2& h, float aimX, float width,
                             bool falling) {
    for (const SeenItem& s : seen) {
        if (s.spent || !(BotSight::isHazard(s.kind, falling) || BotSight::isNuisance(s.kind))) continue;
        const float dy = s.pos.y - h.y;
        if (std::fabs(dy) >= 260 || dy > skill_.lookAhead) continue;
        if (skill_.misjudge > 0 && isMisjudged(s)) continue;   // he took it for something good
        // Wide enough that the two boxes pass each other with room to spare.
        const float clear = (heroBox_.width + s.width) * 0.5f + 25;
        const float dx = BotSight::wrapped(aimX - s.pos.x, width);
        if (std::fabs(dx) < clear) aimX = s.pos.x + (dx >= 0 ? clear : -clear);
    }
    return aimX;
}

float BotPilot::humanTilt(GameLayer* layer, Zephyx* hero) {
    readClimb(hero);
    const ZephyxStateType state = hero->getZephyxStateType();
    const bool playing = state != kZephyxStateDeath && state != kZephyxStateGameOver && layer->getForegrounds();
    if (!playing) {
        target_ = nullptr;
        decided_ = 0;
    } else if (sinceDecision_++ % std::max(1, skill_.decisionFrames) != 0) {
        // between two decisions the hand holds still
    } else if (lapse_ > 0 || random_.chance(skill_.lapses * skill_.decisionFrames * kFrame)) {
        // He looks away and lets go: no tilt until he looks back.
        if (lapse_ <= 0) lapse_ = static_cast<int>(15 + random_.uniform() * 21);
        lapse_ -= skill_.decisionFrames;
        decided_ = 0;
    } else {
        const float width = Director::getInstance()->getWinSize().width;
        Vec2 h = hero->getZephyxWorldPos();
        heroBox_ = hero->getBoundingBox().size;
        // Where his tilts under way will have taken him by the time this one is felt.
        h.x = wrapInto(h.x + skill_.anticipation * pendingDrift(), width);
        const bool falling = state == kZephyxStateFalling || (state == kZephyxStateRasing && speedY_ <= 0);
        boosting_ = state == kZephyxStateInvincible || state == kZephyxStateBallon || state == kZephyxStateBegin;
        const std::vector<SeenItem> seen = BotSight::look(layer);
        const SeenItem* target = chooseTarget(seen, h, width, falling);
        if (!target || target->item != target_) {
            target_ = target ? target->item : nullptr;
            aimOffset_ = static_cast<float>(random_.gaussian(skill_.aimSigma));
        }
        float aimX = target ? target->pos.x + aimOffset_ : h.x;
        aimX = avoidHazards(seen, h, aimX, width, falling);
        const float dx = BotSight::wrapped(aimX - h.x, width);
        float tilt = std::fabs(dx) <= 6 ? 0 : dx / 110;
        tilt *= 1 + static_cast<float>(random_.gaussian(skill_.tiltSigma));
        decided_ = thousandths(std::max(-skill_.maxTilt, std::min(skill_.maxTilt, tilt)));
    }
    underWay_.push_back(decided_);
    if (static_cast<int>(underWay_.size()) <= skill_.reactionFrames) return 0;
    const float felt = underWay_.front();
    underWay_.pop_front();
    return felt;
}

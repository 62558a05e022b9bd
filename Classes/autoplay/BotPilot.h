#pragma once
// The bot's hands and eyes in a run: each frame it reads the items around the hero and
// returns the tilt to send. A human-like skill decides every few frames on what it sees,
// aims a little off, tilts a little wrong and is heard only a reaction time later, while
// allowing for part of the tilts it has already made; the perfect skill weighs every item
// in reach every frame and steers at once.
//
//   BotPilot pilot(skill);
//   pilot.startRun(runSeed);                 // new dice, no target, nothing under way
//   float tilt = pilot.steer(layer, hero);   // every frame of the run
#include <deque>
#include <unordered_map>
#include <vector>
#include "autoplay/AutoplaySkill.h"
#include "autoplay/BotRandom.h"
#include "autoplay/BotSight.h"

class GameLayer;
class ItemObject;
class Zephyx;

class BotPilot {
public:
    explicit BotPilot(const AutoplaySkill& skill) : skill_(skill) {}

    void startRun(long runSeed);
    float steer(GameLayer* layer, Zephyx* hero);

    // Tilt that steers from heroX toward targetX on a screen `width` wide that wraps.
    static float steerTilt(float heroX, float targetX, float width);
    // Seconds until a hero rising at v (points a second, slowed by g) is dy higher; < 0: never.
    static float timeToHeight(float dy, float v, float g);

    static constexpr float kTiltSpeed = 1414;   // points a second per unit of tilt

private:
    struct Judgement {
        bool misjudged;
        unsigned long seenFrame;
    };

    float perfectTilt(GameLayer* layer, Zephyx* hero);
    float humanTilt(GameLayer* layer, Zephyx* hero);
    void readClimb(Zephyx* hero);
    float pendingDrift() const;                    // where the tilts under way still take him
    const SeenItem* chooseTarget(const std::vector<SeenItem>& seen, const engine::Vec2& h, float width, bool falling);
    float avoidHazards(const std::vector<SeenItem>& seen, const engine::Vec2& h, float aimX, float width, bool falling);
    bool isMisjudged(const SeenItem& s);
    float scoreOf(const SeenItem& s, const engine::Vec2& h, float fromX, float width, float worth) const;

    AutoplaySkill skill_;
    BotRandom random_;
    std::deque<float> underWay_;                  // decided tilts not yet felt, oldest first
    float decided_ = 0;
    int sinceDecision_ = 0;
    int lapse_ = 0;                               // frames left of a moment he looks away
    unsigned long frame_ = 0;
    ItemObject* target_ = nullptr;                // identity only
    float aimOffset_ = 0;
    std::unordered_map<const ItemObject*, Judgement> judged_;
    // The climb as he feels it: speed and how fast it falls off.
    float lastClimb_ = 0, speedY_ = 0, gravity_ = 0;
    float sinking_ = 0;                           // how far he will sink on the screen meanwhile
    engine::Size heroBox_;
    bool boosting_ = false;
};

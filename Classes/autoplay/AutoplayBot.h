#pragma once
// Plays whole runs as a player would, through the same inputs a player has: it taps the
// start, revive (with save stars in hand), continue and ok buttons, and steers with tilts
// chosen by its pilot at the skill it was given. It notes how each run went: the level
// and height it ended at, when each level was reached and whether anything ever relaunched
// the hero. Call onFrame() before every frame; it returns false once every run is done.
#include <functional>
#include <string>
#include <vector>
#include "autoplay/AutoplayResult.h"
#include "autoplay/AutoplaySkill.h"
#include "autoplay/BotPilot.h"
#include "engine/base/Geometry.h"

namespace engine { class Node; class Scene; }
class GameLayer;
using ZephyxStateTypeValue = int;
class Zephyx;

class AutoplayBot {
public:
    AutoplayBot(int runs, long seed, const AutoplaySkill& skill);

    bool onFrame(unsigned long frame);
    const std::vector<AutoplayResult>& getResults() const { return results_; }
    bool isDone() const { return static_cast<int>(results_.size()) >= runs_; }
    const AutoplaySkill& getSkill() const { return skill_; }
    // Ends each run once it has climbed this many levels above its start (0: never), so one
    // level can be measured on its own; such runs end with the cause "level limit". In the
    // tenth level, which the scenery never leaves, a level's climb counts as a level.
    void setLevelLimit(int levels) { levelLimit_ = levels; }

    // Told each time the bot seeds lrand48 for a run (a recording keeps it).
    std::function<void(long seed)> onReseed;
    // Told each time a run ends.
    std::function<void(const AutoplayResult&)> onRunEnd;

    // The seed of run number `run` (0-based) in a session seeded with `seed`.
    static long runSeed(long seed, int run);
    // Tilt that steers from heroX toward targetX on a screen `width` wide that wraps.
    static float steerTilt(float heroX, float targetX, float width) { return BotPilot::steerTilt(heroX, targetX, width); }

    // Ninety minutes of play: the longest runs climb all ten levels, which the scenery
    // reaches some 1.66 million points up.
    static constexpr unsigned long kRunFrameCap = 60ul * 60 * 90;
    // The climb from one level to the next (the first is shorter), and the last level the
    // scenery reaches, which a run never leaves.
    static constexpr int kLevelClimb = 192000;
    static constexpr int kLastLevel = 10;

private:
    bool tapButton(engine::Node* root, const char* selector, bool reseedFirst);
    void watchRun(GameLayer* layer, Zephyx* hero);
    void startResult(GameLayer* layer);
    void countRelaunch(Zephyx* hero, ZephyxStateTypeValue state);
    void noteTurn(GameLayer* layer, const engine::Vec2& where);
    bool reachedLevelLimit() const;
    void finishRun(const std::string& cause);
    std::string causeOfEnd() const;
    void sendTilt(float tilt);

    int runs_;
    long seed_;
    AutoplaySkill skill_;
    BotPilot pilot_;
    std::vector<AutoplayResult> results_;
    // A tap in progress: the touch went down last frame and lifts this frame.
    bool tapDown_ = false;
    engine::Vec2 tapPoint_;
    long pendingSeed_ = -1;
    // The run being played.
    GameLayer* layer_ = nullptr;         // identity only, never dereferenced after the run
    bool inRun_ = false;
    AutoplayResult current_;
    unsigned long runFrames_ = 0;
    unsigned long lastKnock_ = 0;        // runFrames_ when a boss or bomb last threw him down
    unsigned long deathFrame_ = 0;       // runFrames_ when he last dropped out
    ZephyxStateTypeValue prevState_ = 0;
    float prevClimb_ = 0;                // the jump node's climb of the frame before
    int levelBase_ = 0;                  // score when the current level began
    int deaths_ = 0;
    bool capped_ = false;                // the run is being ended from outside: home via pause
    std::string capCause_;
    int levelLimit_ = 0;
    float lastTilt_ = 0;
    std::string turnSegment_;            // segment file and height in it of his last turn
    int turnSegmentY_ = 0;               // from rising to falling
};

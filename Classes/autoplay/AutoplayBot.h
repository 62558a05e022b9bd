#pragma once
// Plays whole runs as a player would, through the same inputs a player has: it taps the
// start, revive (with save stars in hand), continue and ok buttons, and tilts toward the
// best relaunch within the hero's reach, away from bombs, garbage food and (while rising)
// the bosses. Call onFrame() before every frame; it returns false once every run is done.
#include <functional>
#include <string>
#include <vector>
#include "autoplay/AutoplayResult.h"
#include "engine/base/Geometry.h"

namespace engine { class MenuItem; class Scene; }
class GameLayer;
using ZephyxStateTypeValue = int;
class Zephyx;

class AutoplayBot {
public:
    AutoplayBot(int runs, long seed);

    bool onFrame(unsigned long frame);
    const std::vector<AutoplayResult>& getResults() const { return results_; }
    bool isDone() const { return static_cast<int>(results_.size()) >= runs_; }

    // Told each time the bot seeds lrand48 for a run (a recording keeps it).
    std::function<void(long seed)> onReseed;
    // Told each time a run ends.
    std::function<void(const AutoplayResult&)> onRunEnd;

    // The seed of run number `run` (0-based) in a session seeded with `seed`.
    static long runSeed(long seed, int run);
    // Tilt that steers from heroX toward targetX on a screen `width` wide that wraps.
    static float steerTilt(float heroX, float targetX, float width);

    // Ninety minutes of play. Level L begins 128000 + 192000 * (L - 2) points up and the bot
    // climbs some 8 points a frame, so level 3 begins about 11 minutes in and level 10 (the
    // last one the scenery reaches) about 58: a shorter cap cut good runs off in level 2.
    static constexpr unsigned long kRunFrameCap = 60ul * 60 * 90;

private:
    bool tapButton(engine::Scene* scene, const char* selector, bool reseedFirst);
    void steer(GameLayer* layer, Zephyx* hero);
    void watchRun(GameLayer* layer, Zephyx* hero);
    void finishRun(const std::string& cause);
    std::string causeOfEnd() const;
    void sendTilt(float tilt);

    int runs_;
    long seed_;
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
    bool capped_ = false;
    float lastTilt_ = 0;
};

/*
 * Drives and checks the level-finish screen from test scripts. The commands share one static
 * Watch: "watch" stores the running GameScene in it, "mark" adds the hero's place, score and
 * track, and the "held" and "back" checks compare the run with those values. A script therefore
 * watches first, marks second and checks last. The checks reach the run through the watch and not
 * through the director, because the level-finish scene is the running one while it is up.
 */
#include "world/LevelFinishScriptCommands.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/GameIds.h"
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/testing/ScriptRunner.h"
#include "hero/Zephyx.h"
#include "world/LevelFinishScene.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"
#include "world/LevelFinishLayer.h"

using namespace engine;

namespace {
using Args = std::vector<std::string>;

struct Watch {
    // One reference while watched, taken and dropped by hand: the watch is a process-wide
    // static, and a RefPtr would release the scene at exit, after the director is gone.
    GameScene* run = nullptr;
    Vec2 heroAt;
    int score = 0;
    std::string track;
};
Watch watch;
// How far the hero may fly in the frame or two between the screen's closing and a check.
constexpr float kFramesOfFlight = 60;

// Null when nothing is watched, so callers test this one result instead of the watch and the layer
// separately.
GameLayer* watchedLayer() { return watch.run ? watch.run->getGameLayer() : nullptr; }

// Accepts exactly two words, the second a whole decimal number. With any other word count strtol
// is not called and end stays null; for "12x" end stops at the x, so trailing characters are
// refused as well. *level is written only on success.
bool levelArg(const Args& a, int* level, const char* usage, std::string* error) {
    char* end = nullptr;
    const long v = a.size() == 2 ? std::strtol(a[1].c_str(), &end, 10) : 0;
    if (a.size() != 2 || !end || *end != '\0') {
        *error = usage;
        return false;
    }
    *level = static_cast<int>(v);
    return true;
}

// Counts how many of the level's segment slots hold a foreground: 0 means loading has not begun,
// kSegmentsPerLevel that it is complete, and a number between them a partly loaded level.
int cachedSegments(GameLayer* layer, int level) {
    int n = 0;
    for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) n += layer->getCachedForeground(level, i) != nullptr;
    return n;
}

// Gives back the reference taken by "watch" and clears the mark along with it. The release has to
// come before the reset, which overwrites the pointer. With nothing watched it still succeeds, so
// a script may call it at any time.
bool unwatch() {
    if (watch.run) watch.run->release();
    watch = Watch();
    return true;
}

// The next climbing frame reaches the next level by the game's own rule: the picture
// across the top edge is relabelled as the next level's first (no minutes of climbing).
bool levelUpSoon(std::string* error) {
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    GameLayer* run = scene ? scene->getGameLayer() : nullptr;
    Array* pictures = run ? run->getBackgrounds() : nullptr;
    if (!pictures) {
        *error = "no run with scenery is on the screen";
        return false;
    }
    const float top = Director::getInstance()->getWinSize().height;
    for (size_t i = 0; i < pictures->count(); ++i) {
        auto* picture = static_cast<Node*>(pictures->objectAtIndex(i));
        const float y = picture->getPositionY();
        // The picture must start below the top edge and end above it. With top = 960, a picture at
        // y = 500 that is 800 high reaches 1300 and matches; one that ends exactly at 960 does
        // not.
        if (!(y < top && y + picture->getContentSize().height > top)) continue;
        // The index is stored in the pointer value itself, so there is no memory behind it to
        // free. With three pictures a level counted from 0, level 2 owns 3 to 5, and 2 * 3 = 6 is
        // the first of level 3.
        picture->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(run->getCurLevel() * 3)));
        return true;
    }
    *error = "no picture lies across the top edge";
    return false;
}

bool levelFinishCommand(const Args& a, std::string* error) {
    const std::string what = a.size() == 1 ? a[0] : "";
    if (what == "watch") {
        auto* run = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
        if (!run || !run->getGameLayer()) {
            *error = "no run is on the screen";
            return false;
        }
        // Drops an earlier watch before taking the new one, so that its reference is not leaked.
        // An earlier mark is lost here too and has to be taken again.
        unwatch();
        watch.run = run;
        run->retain();
        return true;
    }
    if (what == "unwatch") return unwatch();
    if (what == "mark") {
        GameLayer* layer = watchedLayer();
        if (!layer || !layer->getZephyx()) {
            *error = "no run is watched (levelfinish watch)";
            return false;
        }
        // The position is compared exactly by "held" but with a tolerance by "back", so mark while
        // the run is already suspended under the screen.
        watch.heroAt = layer->getZephyx()->getPosition();
        watch.score = layer->getZephyx()->getScore();
        watch.track = Audio::getInstance()->getMusicPath();
        return true;
    }
    if (what == "soon") return levelUpSoon(error);
    *error = "usage: levelfinish watch|mark|unwatch|soon";
    return false;
}

// Checks in turn the scene stack, the state of the run below, the still picture and the label. The
// stack must hold exactly two scenes, the run and this screen, and the run must already count the
// new level as current while none of its segments is cached.
bool expectShown(int level, std::string* error) {
    Director* director = Director::getInstance();
    auto* scene = dynamic_cast<LevelFinishScene*>(director->getRunningScene());
    LevelFinishLayer* screen = scene ? scene->getLayer() : nullptr;
    GameLayer* run = watchedLayer();
    if (!screen) *error = "the level-finish screen is not on top";
    else if (scene->getTag() != kLevelFinishSceneTag) *error = "the level-finish screen has tag " + std::to_string(scene->getTag());
    else if (screen->getNewLevel() != level) *error = "the screen is for level " + std::to_string(screen->getNewLevel());
    else if (director->getSceneCount() != 2) *error = std::to_string(director->getSceneCount()) + " scenes, not 2";
    else if (!run) *error = "no run is watched (levelfinish watch)";
    else if (run->getCurLevel() != level || !run->isLevelFinishPending()) *error = "the run is not waiting for this level";
    else if (cachedSegments(run, level) != 0) *error = "the new level was loaded before continue";
    // The chain above writes a message for the first failed condition only, and an empty string
    // means that all of them held. The caller must therefore pass in an empty error.
    if (!error->empty()) return false;
    Node* still = screen->getChildByTag(LevelFinishLayer::kSnapshotTag);
    // A negative z-order puts the picture behind the layout's own content; at 0 or above it could
    // cover the screen.
    if (!still || still->getZOrder() >= 0) {
        *error = "no still picture of the run under the screen";
        return false;
    }
    Node* label = screen->getChildByTag(LevelFinishLayer::kLevelLabelTag);
    if (!label || label->getDumpText() != "LEVEL " + std::to_string(level)) {
        *error = "the ribbon does not read LEVEL " + std::to_string(level);
        return false;
    }
    const Color3B& c = still->getColor();
    if (c.r != 166 || c.g != 166 || c.b != 166) {
        *error = "the still picture is not greyed";
        return false;
    }
    return true;
}

// The order of the conditions matters: the run is tested for null before the later ones use it,
// and the hero is tested before his score is read. He may have drifted up to kFramesOfFlight since
// the mark, so a distance of 50 passes and 61 fails; his score may have risen but not dropped.
bool expectBack(int level, std::string* error) {
    Director* director = Director::getInstance();
    GameLayer* run = watchedLayer();
    if (!run) *error = "no run is watched (levelfinish watch)";
    else if (director->getRunningScene() != watch.run) *error = "the run is not back on top";
    else if (watch.run->getTag() != kGameSceneTag) *error = "the run lost its tag";
    else if (director->getSceneCount() != 1) *error = std::to_string(director->getSceneCount()) + " scenes, not 1";
    else if (run->getCurLevel() != level) *error = "the run is at level " + std::to_string(run->getCurLevel());
    else if (run->isLevelFinishPending()) *error = "the run still waits for the new level";
    else if (cachedSegments(run, level) != GameLayer::kSegmentsPerLevel)
        *error = std::to_string(cachedSegments(run, level)) + " segments of the level are loaded, not 5";
    else if (!run->getZephyx() || run->getZephyx()->getPosition().distance(watch.heroAt) > kFramesOfFlight)
        *error = "the hero did not keep his place";
    else if (run->getZephyx()->getScore() < watch.score) *error = "the hero lost height";
    else if (Audio::getInstance()->getMusicPath() != watch.track)
        *error = "the music changed from " + watch.track + " to " + Audio::getInstance()->getMusicPath();
    return error->empty();
}

// While the screen is up the run is suspended: the hero is exactly where he was marked.
bool expectHeld(std::string* error) {
    GameLayer* run = watchedLayer();
    if (!run || !run->getZephyx()) *error = "no run is watched (levelfinish watch)";
    else if (run->getZephyx()->getPosition() != watch.heroAt) *error = "the hero moved under the screen";
    else if (run->getZephyx()->getScore() != watch.score) *error = "the score changed under the screen";
    return error->empty();
}

bool expectLevelFinish(const Args& a, std::string* error) {
    // "held" takes no level, so it is handled before levelArg, which would refuse a single word.
    if (a.size() == 1 && a[0] == "held") return expectHeld(error);
    int level = 0;
    if (!levelArg(a, &level, "usage: expect levelfinish shown|back LEVEL | expect levelfinish held", error)) return false;
    if (a[0] == "shown") return expectShown(level, error);
    if (a[0] == "back") return expectBack(level, error);
    *error = "usage: expect levelfinish shown|back LEVEL | expect levelfinish held";
    return false;
}

bool expectTrack(const Args& a, std::string* error) {
    if (a.size() != 1) {
        *error = "usage: expect track NAME";
        return false;
    }
    if (Audio::getInstance()->getMusicPath() == a[0]) return true;
    *error = "the music is '" + Audio::getInstance()->getMusicPath() + "'";
    return false;
}
}  // namespace

void LevelFinishScriptCommands::registerAll() {
    ScriptRunner::registerCommand("levelfinish", levelFinishCommand);
    // The arguments begin after the registered name, so for "expect levelfinish shown 3" a[0] is
    // "shown" and a[1] is "3".
    ScriptRunner::registerCommand("expect levelfinish", expectLevelFinish);
    ScriptRunner::registerCommand("expect track", expectTrack);
}

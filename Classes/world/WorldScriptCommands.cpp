/*
 * Drives and checks a run from test scripts. One scheduled callback picks the best relaunching
 * item and injects a tilt toward it; another inspects the active segments, notes level changes and
 * writes the log. Both look up the running game layer anew each frame and do no steering or
 * checking without one. The log's findings gather in the shared watch record, which the world and
 * levelup expectations read later, while the level and climb expectations ask the live layer.
 */
#include "world/WorldScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "layout/RunView.h"
#include "engine/scene/Scheduler.h"
#include "engine/testing/ScriptRunner.h"
#include "hero/Zephyx.h"
#include "world/ForeGroupLayer.h"
#include "world/GameLayer.h"
#include "objects/GameObj.h"
#include "world/GameScene.h"

using namespace engine;

namespace {
using Args = std::vector<std::string>;

GameLayer* runningGameLayer() {
    auto* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    return scene ? scene->getGameLayer() : nullptr;
}

// The kinds the autopilot may aim for. Others, such as a boss or garbage food, fall to the default
// and are passed over.
bool relaunches(GameObjectType kind) {
    switch (kind) {
        case kGameObjectCoin: case kGameObjectGoldVoltra: case kGameObjectSilverVoltra:
        case kGameObjectVoltraLogo: case kGameObjectYueLao: case kGameObjectCaiShen: case kGameObjectFuXing:
        case kGameObjectDesk: case kGameObjectScreen: case kGameObjectKeyboard: case kGameObjectDocuments:
        case kGameObjectSpringbed: case kGameObjectUmbrella:
            return true;
        default:
            return false;
    }
}

// Appends to out without clearing it. The walk stops at an item, so an item nested inside another
// is not listed.
void collectItems(Node* node, std::vector<ItemObject*>* out) {
    for (Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<ItemObject*>(child)) out->push_back(item);
        else collectItems(child, out);
    }
}

Vec2 worldOf(const Node* n) { return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition(); }

// Layout y of an item in world space: where the stacking measured it.
float layoutWorldY(const ItemObject* item) {
    // The recorded initial position is preferred, so an item that has moved since layout does not
    // distort the measured gap.
    const Vec2 p = item->getInitPosSeted() ? item->getInitPos() : item->getPosition();
    return item->getParent() ? item->getParent()->convertToWorldSpace(p).y : p.y;
}

// --- the steering helper ------------------------------------------------------------

const char* const kAutopilotKey = "WorldScriptCommands.autopilot";
// Only its address matters: together with the key it identifies the scheduled callback, so on and
// off must both pass this variable.
int autopilotOwner;

void autopilotFrame(float dt) {
    (void)dt;
    GameLayer* layer = runningGameLayer();
    Zephyx* hero = layer ? layer->getZephyx() : nullptr;
    if (!hero || !layer->getForegrounds()) return;
    const Vec2 h = hero->getZephyxWorldPos();
    const ZephyxStateType state = hero->getZephyxStateType();
    const bool falling = state == kZephyxStateFalling;
    const float width = RunView::frameSize().width;   // the world's wrap width
    ItemObject* best = nullptr;
    float bestScore = 1e9f;
    for (Ref* r : *layer->getForegrounds()) {
        std::vector<ItemObject*> items;
        collectItems(static_cast<Node*>(r), &items);
        for (ItemObject* item : items) {
            if (!item->isVisible() || item->getAlreadyCollised() || !relaunches(item->getGameObjectType())) continue;
            const float dy = worldOf(item).y - h.y;
            float score;
            // When falling, items 10 to 700 points below score their distance, so the nearest
            // wins; those from 10 below to 120 above score 800 plus dy as a fallback. An item 300
            // below scores 300 and beats one 50 above at 850. A score of 1e9 cannot beat the
            // starting best, so such items are never picked.
            if (falling) score = dy < -10 && dy > -700 ? -dy : (dy >= -10 && dy < 120 ? 800 + dy : 1e9f);
            else score = dy > 10 && dy < 460 ? dy : 1e9f;
            if (score < bestScore) {
                bestScore = score;
                best = item;
            }
        }
    }
    float tilt = 0;
    if (best) {
        float dx = worldOf(best).x - h.x;
        // The world wraps sideways, so the shorter way round is taken. With a width of 640, a hero
        // at 600 and an item at 40 give dx -560, which becomes 80.
        if (dx > width / 2) dx -= width;
        if (dx < -width / 2) dx += width;
        // Within 6 points the tilt stays 0, so he does not jitter about the target; beyond that it
        // grows with distance up to 0.8, reached at 88 points.
        if (std::fabs(dx) > 6) tilt = std::max(-0.8f, std::min(0.8f, dx / 110));
    }
    Input::getInstance()->injectTilt(tilt);
}

bool autopilotCommand(const Args& args, std::string* error) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (args.size() == 1 && args[0] == "off") {
        scheduler->unschedule(kAutopilotKey, &autopilotOwner);
        // Clears the last steering value, since no later frame will replace it.
        Input::getInstance()->injectTilt(0);
        return true;
    }
    if (args.size() != 1 || args[0] != "on") {
        *error = "usage: world autopilot on|off";
        return false;
    }
    if (!scheduler->isScheduled(kAutopilotKey, &autopilotOwner))
        scheduler->schedule(autopilotFrame, &autopilotOwner, kAutopilotKey, 0, Node::kRepeatForever, 0, false);
    return true;
}

// --- the segment log and checks -----------------------------------------------------

struct Watch {
    FILE* file = nullptr;
    double time = 0, nextLine = 0;
    // Compared by address only and not retained.
    Ref* lastTop = nullptr;
    size_t lastCount = 0;
    std::vector<std::string> faults;
    int adds = 0;
    int level = 0;
    std::vector<std::pair<int, double>> levelUps;   // level reached, climb at that frame
};
Watch watch;
const char* const kWatchKey = "WorldScriptCommands.watch";

// Logs every fault but stores only the first 20, so one that repeats each frame cannot grow the
// list without bound.
void fault(const std::string& text) {
    if (watch.faults.size() < 20) watch.faults.push_back(text);
    logError("world check: %s", text.c_str());
}

// The gap between the highest item of below and the lowest of above, as laid out.
float measuredGap(ForeGroupLayer* below, ForeGroupLayer* above) {
    std::vector<ItemObject*> a, b;
    collectItems(below, &b);
    collectItems(above, &a);
    // -1 lies outside the accepted range, so a segment without items is reported as a bad gap.
    if (a.empty() || b.empty()) return -1;
    float high = -1e9f, low = 1e9f;
    for (ItemObject* i : b) high = std::max(high, layoutWorldY(i));
    for (ItemObject* i : a) low = std::min(low, layoutWorldY(i));
    return low - high;
}

void checkSegments(GameLayer* layer) {
    Array* list = layer->getForegrounds();
    const size_t n = list->count();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (list->objectAtIndex(i) == list->objectAtIndex(j)) fault("a segment is active twice");
        }
        if (static_cast<Node*>(list->objectAtIndex(i))->getParent() != layer) fault("an active segment is not in the world");
    }
    if (n > 4) fault("more than four segments active: " + std::to_string(n));
    Ref* top = list->lastObject();
    // A new segment shows as a different last entry in a list that has grown, so each gap is
    // measured once, not every frame.
    if (top && top != watch.lastTop && n >= 2 && n > watch.lastCount) {
        ++watch.adds;
        auto* below = dynamic_cast<ForeGroupLayer*>(list->objectAtIndex(n - 2));
        auto* above = dynamic_cast<ForeGroupLayer*>(top);
        const float gap = below && above ? measuredGap(below, above) : -1;
        // Accepts 100 to 150 with half a point of slack. A highest item at 900 below a lowest at
        // 1020 gives 120 and passes; one at 1060 gives 160, a fault.
        if (gap < 99.5f || gap > 150.5f) {
            char text[96];
            std::snprintf(text, sizeof text, "segment %d stacked with a gap of %.1f", watch.adds, gap);
            fault(text);
        }
    }
    watch.lastTop = top;
    watch.lastCount = n;
}

void writeLine(GameLayer* layer) {
    std::fprintf(watch.file, "%.1f level %d climb %.0f segments", watch.time, layer->getCurLevel(),
                 layer->getScrolledDistance());
    for (Ref* r : *layer->getForegrounds()) {
        auto* s = dynamic_cast<ForeGroupLayer*>(r);
        if (!s) continue;
        // Found by matching the pointer against the layer's cache; -1 marks a segment the cache
        // does not hold for that level.
        int index = -1;
        for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) {
            if (layer->getCachedForeground(s->getLevel(), i) == s) index = i;
        }
        std::fprintf(watch.file, " %d:%d@%.0f", s->getLevel(), index, s->getPositionY());
    }
    std::fprintf(watch.file, "\n");
    std::fflush(watch.file);
}

void watchFrame(float dt) {
    watch.time += dt;
    GameLayer* layer = runningGameLayer();
    if (!layer || !layer->getForegrounds()) return;
    checkSegments(layer);
    // Level 0 means no earlier frame to compare with. The test must come before watch.level is
    // overwritten below.
    if (watch.level != 0 && layer->getCurLevel() != watch.level) {
        watch.levelUps.emplace_back(layer->getCurLevel(), layer->getScrolledDistance());
        std::fprintf(watch.file, "%.2f level up to %d at climb %.0f\n", watch.time, layer->getCurLevel(),
                     layer->getScrolledDistance());
    }
    watch.level = layer->getCurLevel();
    if (watch.time >= watch.nextLine) {
        // Adding a fixed second instead of counting from the current time prevents drift: a line
        // written at 1.02 leaves the next due at 2.0.
        watch.nextLine += 1.0;
        writeLine(layer);
    }
}

// Unschedules before closing, so watchFrame cannot write to a closed file. Faults and level-ups
// are kept for the expect commands.
void stopWatch() {
    Director::getInstance()->getScheduler()->unschedule(kWatchKey, &watch);
    if (watch.file) std::fclose(watch.file);
    watch.file = nullptr;
}

bool logCommand(const Args& args, std::string* error) {
    if (args.size() == 1 && args[0] == "stop") {
        stopWatch();
        return true;
    }
    if (args.size() != 1) {
        *error = "usage: world log FILE | world log stop";
        return false;
    }
    // Must precede the reset of watch, which would otherwise lose the old log's open file handle.
    stopWatch();
    const std::string path = FileUtils::getInstance()->getWritablePath() + args[0];
    watch = Watch();
    watch.file = std::fopen(path.c_str(), "w");
    if (!watch.file) {
        *error = "cannot write " + path;
        return false;
    }
    // Segments already active when the log starts count as seen.
    if (GameLayer* layer = runningGameLayer()) {
        if (layer->getForegrounds()) {
            watch.lastTop = layer->getForegrounds()->lastObject();
            watch.lastCount = layer->getForegrounds()->count();
        }
    }
    // Scheduled only once the file is open, because watchFrame writes to it without testing it.
    Director::getInstance()->getScheduler()->schedule(watchFrame, &watch, kWatchKey, 0, Node::kRepeatForever, 0, false);
    return true;
}

bool worldCommand(const Args& args, std::string* error) {
    if (args.empty()) {
        *error = "usage: world autopilot on|off | world log FILE|stop";
        return false;
    }
    const Args rest(args.begin() + 1, args.end());
    if (args[0] == "autopilot") return autopilotCommand(rest, error);
    if (args[0] == "log") return logCommand(rest, error);
    *error = "unknown world command " + args[0];
    return false;
}

bool expectWorld(const Args& args, std::string* error) {
    if (args.size() != 1 || args[0] != "sound") {
        *error = "usage: expect world sound";
        return false;
    }
    if (watch.faults.empty()) return true;
    *error = std::to_string(watch.faults.size()) + " world fault(s), first: " + watch.faults.front();
    return false;
}

// Parses the one number that expect level and expect climb take. end stays null unless there is
// exactly one argument, and it must reach the end of the text, so 12x is refused.
bool expectNumber(const Args& args, std::string* error, const char* usage, double* out) {
    char* end = nullptr;
    if (args.size() == 1) *out = std::strtod(args[0].c_str(), &end);
    if (args.size() != 1 || !end || *end != '\0') {
        *error = usage;
        return false;
    }
    return true;
}

bool expectLevelUp(const Args& args, std::string* error) {
    char* e1 = nullptr;
    char* e2 = nullptr;
    char* e3 = nullptr;
    if (args.size() != 3) {
        *error = "usage: expect levelup LEVEL CLIMB TOLERANCE";
        return false;
    }
    const long level = std::strtol(args[0].c_str(), &e1, 10);
    const double climb = std::strtod(args[1].c_str(), &e2), tolerance = std::strtod(args[2].c_str(), &e3);
    if (*e1 || *e2 || *e3) {
        *error = "usage: expect levelup LEVEL CLIMB TOLERANCE";
        return false;
    }
    // The first recorded arrival at the level decides; later ones are not looked at. With a climb
    // of 5000 and a tolerance of 100, 4900 to 5100 passes.
    for (const auto& up : watch.levelUps) {
        if (up.first != level) continue;
        if (std::fabs(up.second - climb) <= tolerance) return true;
        *error = "level " + args[0] + " came at a climb of " + std::to_string(static_cast<long>(up.second));
        return false;
    }
    *error = "no level-up to " + args[0] + " was seen";
    return false;
}

bool expectLevel(const Args& args, std::string* error) {
    double want = 0;
    if (!expectNumber(args, error, "usage: expect level N", &want)) return false;
    GameLayer* layer = runningGameLayer();
    if (!layer) {
        *error = "no run is on the screen";
        return false;
    }
    if (layer->getCurLevel() == static_cast<int>(want)) return true;
    *error = "the level is " + std::to_string(layer->getCurLevel()) + ", not " + args[0];
    return false;
}

bool expectClimb(const Args& args, std::string* error) {
    double want = 0;
    if (!expectNumber(args, error, "usage: expect climb N", &want)) return false;
    GameLayer* layer = runningGameLayer();
    if (!layer) {
        *error = "no run is on the screen";
        return false;
    }
    if (layer->getScrolledDistance() >= want) return true;
    *error = "the world scrolled " + std::to_string(static_cast<long>(layer->getScrolledDistance())) +
             " points, less than " + args[0];
    return false;
}
}  // namespace

// Handlers receive just the words after the registered phrase: expect world sound reaches
// expectWorld with sound alone.
void WorldScriptCommands::registerAll() {
    ScriptRunner::registerCommand("world", worldCommand);
    ScriptRunner::registerCommand("expect world", expectWorld);
    ScriptRunner::registerCommand("expect level", expectLevel);
    ScriptRunner::registerCommand("expect levelup", expectLevelUp);
    ScriptRunner::registerCommand("expect climb", expectClimb);
}

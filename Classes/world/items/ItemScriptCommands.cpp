/*
 * Gives test scripts commands that set up item and buff situations in the running game and check
 * what came of them. Handlers get the words after their command name and return true, or return
 * false with a message in *error. Those that need the run look it up afresh from the Director's
 * running scene, so no pointer to a hero or layer is kept between commands. Two things carry over:
 * coinsAtPlace, set by "item place" for "expect gained", and the Audio request log, emptied by
 * "sounds clear" for the sound checks.
 */
#include "world/items/ItemScriptCommands.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "config/CollectionTask.h"
#include "config/TaskManager.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/testing/ScriptRunner.h"
#include "hero/MaskNode.h"
#include "hud/ControlLayer.h"
#include "hero/Zephyx.h"
#include "world/ForeGroupLayer.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"
#include "world/items/ItemLoaders.h"

using namespace engine;

namespace {
using Args = std::vector<std::string>;

// With no running scene, or one that is not a GameScene, the cast gives null and so does this
// function.
GameLayer* runningGameLayer() {
    GameScene* scene = dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
    return scene ? scene->getGameLayer() : nullptr;
}

// Writes the error itself when there is no hero, so callers just return false.
Zephyx* runningHero(std::string* error) {
    GameLayer* layer = runningGameLayer();
    Zephyx* hero = layer ? layer->getZephyx() : nullptr;
    if (!hero) *error = "no run is on the screen";
    return hero;
}

// The segment on the game layer whose height holds the hero.
ForeGroupLayer* heroSegment(GameLayer* layer, Zephyx* hero) {
    // The hero's world position is brought into the layer's space, where the segments' own
    // positions are given. A segment at y 960 with height 800 holds a hero at 1000, since 960 <
    // 1000 < 1760; a y equal to either edge is not inside.
    const float y = layer->convertToNodeSpace(hero->getZephyxWorldPos()).y;
    for (Node* child : layer->getChildren()) {
        auto* segment = dynamic_cast<ForeGroupLayer*>(child);
        if (!segment) continue;
        const float bottom = segment->getPositionY();
        if (bottom < y && bottom + segment->getContentSize().height > y) return segment;
    }
    return nullptr;
}

// The hero's coins at the last "item place". It stays 0 until the first one, so "expect gained"
// then compares against the run's whole count.
int coinsAtPlace = 0;

// Hides every item of the loaded segments (nested ones too) so only placed items are met.
void hideItems(Node* node) {
    // Recursion stops at an item: it is hidden as a whole and its children are left as they are.
    for (Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<ItemObject*>(child)) item->setVisible(false);
        else hideItems(child);
    }
}

// Only looks below ForeGroupLayer children, so other nodes of the game layer keep their
// visibility. Items added by "item place" are children of a segment and get hidden too, so a
// script clears first and places afterwards.
bool clearItems(std::string* error) {
    GameLayer* layer = runningGameLayer();
    if (!layer) {
        *error = "no run is on the screen";
        return false;
    }
    for (Node* child : layer->getChildren())
        if (dynamic_cast<ForeGroupLayer*>(child)) hideItems(child);
    return true;
}

// Handles both forms of the "item" command; args[0] picks the form. Placing needs a hero and a
// segment around him, then reads the file and adds its root node to that segment.
bool placeItem(const Args& args, std::string* error) {
    if (args.size() == 1 && args[0] == "clear") return clearItems(error);
    if (args.size() != 4 || args[0] != "place") {
        *error = "usage: item place FILE DX DY | item clear";
        return false;
    }
    Zephyx* hero = runningHero(error);
    if (!hero) return false;
    // Taken before the item exists, so whatever it brings counts as gained. A place that fails
    // further down has already moved this baseline.
    coinsAtPlace = hero->getCoins();
    ForeGroupLayer* segment = heroSegment(runningGameLayer(), hero);
    if (!segment) {
        *error = "no segment holds the hero";
        return false;
    }
    // The reader works with the library's raw pointer, so the RefPtr keeps the library in hand
    // until reading is over. The item loaders are added to the default ones before the reader is
    // built.
    RefPtr<NodeLoaderLibrary> library(NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    ItemLoaders::registerAll(library.get());
    SceneReader reader(library.get());
    Node* item = reader.readNodeGraphFromFile("ccb/" + args[1]);
    if (!item) {
        *error = "cannot read " + args[1] + ": " + reader.getLastError();
        return false;
    }
    // The offset is added in world space and the sum then converted for the segment. With the hero
    // at (320, 400), DX 0 and DY 150 give (320, 550); in an unscaled segment whose origin is at
    // (0, -200) that is (320, 750). Text that is no number counts as 0.
    Vec2 at = hero->getZephyxWorldPos() + Vec2(std::strtof(args[2].c_str(), nullptr), std::strtof(args[3].c_str(), nullptr));
    item->setPosition(segment->convertToNodeSpace(at));
    segment->addChild(item);
    return true;
}

bool addBuff(const Args& args, std::string* error) {
    if (args.size() != 2 || args[0] != "add") {
        *error = "usage: buff add KIND";
        return false;
    }
    Zephyx* hero = runningHero(error);
    if (!hero) return false;
    // A result of 0 means the buff was started; any other value is reported as a kind without a
    // buff.
    if (hero->AddItemBuff(std::atoi(args[1].c_str())) == 0) return true;
    *error = "no buff for kind " + args[1];
    return false;
}

bool clearSounds(const Args& args, std::string* error) {
    if (args.size() != 1 || args[0] != "clear") {
        *error = "usage: sounds clear";
        return false;
    }
    Audio::getInstance()->clearRequestLog();
    return true;
}

// Compares as text, so N must be written plainly: "5" matches 5 coins, "05" does not. A wrong
// number of arguments fails with the same message.
bool expectCoins(const Args& args, std::string* error) {
    Zephyx* hero = runningHero(error);
    if (!hero) return false;
    if (args.size() == 1 && std::to_string(hero->getCoins()) == args[0]) return true;
    *error = "the run's coins are " + std::to_string(hero->getCoins());
    return false;
}

bool expectGained(const Args& args, std::string* error) {
    Zephyx* hero = runningHero(error);
    if (!hero) return false;
    // With 12 coins at the place and 15 now, "expect gained 3" passes. The difference is negative
    // if the hero has fewer coins than then.
    const int gained = hero->getCoins() - coinsAtPlace;
    if (args.size() == 1 && std::to_string(gained) == args[0]) return true;
    *error = "the run gained " + std::to_string(gained) + " coins since the last placed item";
    return false;
}

bool expectBuff(const Args& args, std::string* error) {
    Zephyx* hero = runningHero(error);
    if (!hero) return false;
    if (args.size() != 2) {
        *error = "usage: expect buff ID on|off";
        return false;
    }
    const bool on = hero->IsBuffExist(std::atoi(args[0].c_str()));
    // Any second word other than "on" is read as off.
    if (on == (args[1] == "on")) return true;
    *error = "buff " + args[0] + " is " + (on ? "on" : "off");
    return false;
}

// Any other word means hidden, for icons and masks alike.
bool visibleWord(const std::string& word) { return word == "visible"; }

bool expectIcon(const Args& args, std::string* error) {
    if (args.size() != 2) {
        *error = "usage: expect icon N visible|hidden";
        return false;
    }
    GameLayer* layer = runningGameLayer();
    // Each step passes a null on, so a missing layer, HUD, icon node or tag all end in the same
    // "no buff icon" error.
    ControlLayer* hud = layer ? layer->getControlLayer() : nullptr;
    Node* icons = hud ? hud->getBuffIconNode() : nullptr;
    Node* icon = icons ? icons->getChildByTag(std::atoi(args[0].c_str())) : nullptr;
    if (!icon) {
        *error = "no buff icon " + args[0];
        return false;
    }
    if (icon->isVisible() == visibleWord(args[1])) return true;
    *error = "buff icon " + args[0] + " is " + (icon->isVisible() ? "visible" : "hidden");
    return false;
}

bool expectMask(const Args& args, std::string* error) {
    Zephyx* hero = runningHero(error);
    if (!hero) return false;
    if (args.size() != 2) {
        *error = "usage: expect mask shield|yuelao|double visible|hidden";
        return false;
    }
    // An unknown mask name and a mask the hero does not have both come out as null and share one
    // error.
    MaskNode* mask = args[0] == "shield" ? hero->getShieldMask()
                     : args[0] == "yuelao" ? hero->getYueLaoMask()
                     : args[0] == "double" ? hero->getDoubleScoreMask() : nullptr;
    if (!mask) {
        *error = "no mask " + args[0];
        return false;
    }
    if (mask->isVisible() == visibleWord(args[1])) return true;
    *error = "the " + args[0] + " mask is " + (mask->isVisible() ? "visible" : "hidden");
    return false;
}

// Looks for the exact string in the request log, so the script must write the file name just as it
// was logged.
bool soundRequested(const std::string& file) {
    const auto& requests = Audio::getInstance()->getEffectRequests();
    return std::find(requests.begin(), requests.end(), file) != requests.end();
}

bool expectSound(const Args& args, std::string* error) {
    if (args.size() == 1 && soundRequested(args[0])) return true;
    *error = "the sound was not requested";
    return false;
}

// Not the plain opposite of expectSound: with a wrong number of arguments both fail.
bool expectNoSound(const Args& args, std::string* error) {
    if (args.size() == 1 && !soundRequested(args[0])) return true;
    *error = "the sound was requested";
    return false;
}

bool expectSparkles(const Args& args, std::string* error) {
    Zephyx* hero = runningHero(error);
    if (!hero) return false;
    ForeGroupLayer* segment = heroSegment(runningGameLayer(), hero);
    // Sparkles are counted as the children of the sprite batches directly under the segment: two
    // batches with 2 and 1 children make 3. Without a segment the count stays 0, so "expect
    // sparkles 0" passes.
    size_t live = 0;
    if (segment) {
        for (Node* child : segment->getChildren())
            if (dynamic_cast<SpriteBatchNode*>(child)) live += child->getChildrenCount();
    }
    if (args.size() == 1 && std::to_string(live) == args[0]) return true;
    *error = std::to_string(live) + " sparkles are live";
    return false;
}

bool expectTask(const Args& args, std::string* error) {
    if (args.size() != 2) {
        *error = "usage: expect task ID N|done";
        return false;
    }
    // A task that exists but is not a CollectionTask is treated like a missing one, as only that
    // type has the count asked for here.
    auto* task = dynamic_cast<CollectionTask*>(TaskManager::getInstance()->getTaskByid(std::atoi(args[0].c_str())));
    if (!task) {
        *error = "no task " + args[0];
        return false;
    }
    // "done" asks for the finished state; any other word is compared with the count as text, which
    // also works on a finished task.
    if (args[1] == "done" ? task->isDone() : std::to_string(task->getCurrentNum()) == args[1]) return true;
    *error = "task " + args[0] + " counts " + std::to_string(task->getCurrentNum()) + (task->isDone() ? " (done)" : "");
    return false;
}
}  // namespace

void ItemScriptCommands::registerAll() {
    // "item", "buff" and "sounds" get their subcommand as args[0], while the two-word "expect"
    // names leave only the values as arguments.
    ScriptRunner::registerCommand("item", placeItem);
    ScriptRunner::registerCommand("buff", addBuff);
    ScriptRunner::registerCommand("sounds", clearSounds);
    ScriptRunner::registerCommand("expect runcoins", expectCoins);
    ScriptRunner::registerCommand("expect gained", expectGained);
    ScriptRunner::registerCommand("expect buff", expectBuff);
    ScriptRunner::registerCommand("expect icon", expectIcon);
    ScriptRunner::registerCommand("expect mask", expectMask);
    ScriptRunner::registerCommand("expect sound", expectSound);
    ScriptRunner::registerCommand("expect nosound", expectNoSound);
    ScriptRunner::registerCommand("expect sparkles", expectSparkles);
    ScriptRunner::registerCommand("expect task", expectTask);
}

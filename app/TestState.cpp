#include "TestState.h"
#include <cstdio>
#include <string>
#include "config/ZephyxDataMgr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/SceneDump.h"
#include "engine/testing/ScreenButtons.h"
#include "engine/testing/TestQueries.h"
#include "hero/Zephyx.h"
#include "hud/GameOverScene.h"
#include "shell/HelpScene.h"
#include "shell/AppShell.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

namespace {
const char* const kItems[] = {"ItemVoltra", "ItemSilverVoltra", "ItemLogo", "ItemYueLao", "ItemCaiShen", "ItemFuXing"};
const char* const kGuideItems[] = {"ItemJet", "ItemBigFuXing", "ItemBigCaiShen"};

std::string field(const char* name, const std::string& json) { return std::string(",\"") + name + "\":" + json; }
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}
std::string text(const std::string& s) { return "\"" + SceneDump::escape(s) + "\""; }
std::string size(const Size& s) { return "{\"w\":" + number(s.width) + ",\"h\":" + number(s.height) + "}"; }

std::string heroJson(Scene* scene) {
    auto* run = dynamic_cast<GameScene*>(scene);
    GameLayer* layer = run ? run->getGameLayer() : nullptr;
    Zephyx* hero = layer ? layer->getZephyx() : nullptr;
    if (!hero) return "null";
    const Vec2 p = hero->getPosition();
    return "{\"state\":" + std::to_string(hero->getZephyxStateType()) + field("score", std::to_string(hero->getScore())) +
           field("coins", std::to_string(hero->getCoins())) + field("x", number(p.x)) +
           field("speedX", number(hero->getZephyxSpeedX())) + "}";
}

// The result screen's score and the coins the run banked.
std::string resultJson(Scene* scene) {
    auto* over = dynamic_cast<GameOverScene*>(scene);
    if (!over) return "null";
    return "{\"score\":" + std::to_string(over->getScore()) + field("coins", std::to_string(over->getGainCoins())) + "}";
}

std::string saveJson() {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    std::string items = "{", guide = "{";
    for (const char* name : kItems)
        items += std::string(items.size() > 1 ? "," : "") + text(name) + ":" + std::to_string(data->getItemLevel(name));
    for (const char* name : kGuideItems)
        guide += std::string(guide.size() > 1 ? "," : "") + text(name) + ":" + std::to_string(data->getGuideItemNum(name));
    return "{\"money\":" + std::to_string(data->getMoneyNum()) + field("savestars", std::to_string(data->getSavestarNum())) +
           field("highScore", std::to_string(data->getHighScore())) + field("items", items + "}") +
           field("guide", guide + "}") + "}";
}

std::string state() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    // Before launch the save is not loaded yet: asking it now would make a fresh one.
    if (!scene) return "{\"scene\":\"\"}";
    const Size frame = director->getFrameSize();
    FileUtils* files = FileUtils::getInstance();
    const auto& paths = files->getSearchPaths();
    const std::string art = paths.empty() ? "" : paths.front();
    Scene* top = director->getStackTop();
    std::string out = "{\"scene\":" + text(scene->getClassName());
    // The screen the next frame shows when a change is pending, and whether home will still
    // put How to play over itself: tests wait on these instead of on a time.
    out += field("top", text(top ? top->getClassName() : ""));
    out += field("helpDue", HelpScene::isFirstStartDue() ? "true" : "false");
    out += field("tag", std::to_string(scene->getTag()));
    out += field("frames", std::to_string(director->getTotalFrames()));
    out += field("drawn", std::to_string(director->getDrawnFrames()));
    out += field("frame", size(frame));
    out += field("display", size(director->getDisplaySize()));
    out += field("animating", director->isAnimating() ? "true" : "false");
    out += field("art", text(art));
    out += field("artPresent", !art.empty() && files->isDirectoryExist(art) ? "true" : "false");
    out += field("tilt", number(Input::getInstance()->getTilt()));
    out += field("hero", heroJson(scene));
    out += field("result", resultJson(scene));
    out += field("save", saveJson());
    out += field("buttons", ScreenButtons::toJson(scene));
    return out + "}";
}

// "artFor FRAME_W FRAME_H DISPLAY_W DISPLAY_H": the art set the game's rule picks for those
// pixels, so a test can hold the page's own copy of the rule (it fetches the set) to it.
std::string artFor(const std::string& arguments) {
    float v[4] = {0, 0, 0, 0};
    if (std::sscanf(arguments.c_str(), "%f %f %f %f", &v[0], &v[1], &v[2], &v[3]) != 4) return "null";
    return text(AppShell::resolutionFolderFor(AppShell::artPixelHeight(Size(v[0], v[1]), Size(v[2], v[3]))));
}
}  // namespace

void TestState::install() {
    TestQueries::add("state", [](const std::string&) { return state(); });
    TestQueries::add("artFor", artFor);
}

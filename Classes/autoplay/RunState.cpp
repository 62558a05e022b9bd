/*
 * Takes a snapshot of the running game and reduces it to a hash that can be compared between runs.
 * capture() fills the fields, canonicalText() puts them in one fixed text, and hash() works on
 * that text alone. describe() prints the same values for a reader.
 */
#include "autoplay/RunState.h"
#include <cinttypes>
#include <cstdio>
#include "config/ZephyxDataMgr.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/Zephyx.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

RunState RunState::capture() {
    RunState s;
    Director* director = Director::getInstance();
    s.frames = director->getTotalFrames();
    Scene* scene = director->getRunningScene();
    if (scene) s.scene = scene->getClassName();
    GameScene* run = dynamic_cast<GameScene*>(scene);
    // Each step gives null when the one before did, so outside a run the score, coins and position
    // keep their defaults.
    GameLayer* layer = run ? run->getGameLayer() : nullptr;
    Zephyx* zephyx = layer ? layer->getZephyx() : nullptr;
    if (zephyx) {
        s.inRun = true;
        s.score = zephyx->getScore();
        s.coins = zephyx->getCoins();
        s.hero = zephyx->getZephyxWorldPos();
    }
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->getWritablePath() + ZephyxDataMgr::kSaveFileName;
    if (files->isFileExist(path)) files->getFileData(path, &s.saveFile);
    return s;
}

std::string RunState::canonicalText() const {
    // Positions rounded to a thousandth: the same game, not the same last float bit of
    // a compiler's choice, decides the hash.
    char buf[160];
    std::snprintf(buf, sizeof buf, "scene=%s frames=%lu run=%d score=%d coins=%d hero=%.3f,%.3f save=", scene.c_str(),
                  frames, inRun ? 1 : 0, score, coins, hero.x, hero.y);
    // Appended as a string rather than printed into buf, so zero bytes and long saves count in
    // full.
    return buf + saveFile;
}

uint64_t RunState::hash() const {
    uint64_t h = 1469598103934665603ull;
    // Unsigned, because a plain char above 127 would extend its sign on some platforms and change
    // the hash.
    for (unsigned char c : canonicalText()) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Shows the position to a tenth while the hash uses thousandths, so two lines may differ in the
// hash alone.
std::string RunState::describe() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "state hash %016" PRIx64 " (scene %s, frame %lu, score %d, coins %d, hero %.1f,%.1f, save %zu bytes)",
                  hash(), scene.empty() ? "none" : scene.c_str(), frames, score, coins, hero.x, hero.y, saveFile.size());
    return buf;
}

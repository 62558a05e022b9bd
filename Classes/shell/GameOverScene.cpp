/*
 * Builds the game-over scene around its layer and passes the run's score and coins on to it.
 * Without the layer's headers in the build, init() logs and fails.
 */
#include "shell/GameOverScene.h"

#include "engine/base/Log.h"

#if __has_include("hud/GameOverLayerLoader.h")
#include "hud/GameOverLayerLoader.h"
#define ZEPHYX_HAVE_GAME_OVER 1
#elif __has_include("hud/GameOverLayer.h")
#include "hud/GameOverLayer.h"
#define ZEPHYX_HAVE_GAME_OVER 1
#endif

using namespace engine;

GameOverScene* GameOverScene::create() {
    return createAutoreleased(new GameOverScene(), &GameOverScene::init);
}

GameOverScene* GameOverScene::create(int score, int gainCoins) {
    GameOverScene* scene = new GameOverScene();
    // Both values must be stored before init() runs, because init() is where they are copied to
    // the layer.
    scene->score_ = score;
    scene->gainCoins_ = gainCoins;
    return createAutoreleased(scene, &GameOverScene::init);
}

bool GameOverScene::init() {
    if (!Scene::init()) return false;
#ifdef ZEPHYX_HAVE_GAME_OVER
    layer_ = GameOverLayerLoader::load();
    if (!layer_) {
        log("gameOverLayer load failed!");
        return false;
    }
    // The setters come before the update calls, so those already find this run's numbers.
    layer_->setScore(score_);
    layer_->setGainCoins(gainCoins_);
    layer_->updateCoins();
    layer_->updateScore();
    layer_->updateHighScore();
    addChild(layer_);
    return true;
#else
    log("gameOverLayer load failed!");
    return false;
#endif
}

/*
 * Builds the result scene around its layer; init loads the layer, fills it and adds it as a child,
 * and a failed load fails the whole scene.
 */
#include "hud/GameOverScene.h"

#include "engine/base/Log.h"

#include "hud/GameOverLayer.h"
#include "hud/GameOverLayerLoader.h"

using namespace engine;

GameOverScene* GameOverScene::create() {
    return createAutoreleased(new GameOverScene(), &GameOverScene::init);
}

GameOverScene* GameOverScene::create(int score, int gainCoins) {
    GameOverScene* scene = new GameOverScene();
    // Stored before init runs, because init copies both numbers into the layer.
    scene->score_ = score;
    scene->gainCoins_ = gainCoins;
    return createAutoreleased(scene, &GameOverScene::init);
}

bool GameOverScene::init() {
    if (!Scene::init()) return false;
    layer_ = GameOverLayerLoader::load();
    if (!layer_) {
        log("gameOverLayer load failed!");
        return false;
    }
    // The numbers go in before the update calls that show and store them.
    layer_->setScore(score_);
    layer_->setGainCoins(gainCoins_);
    layer_->updateCoins();
    layer_->updateScore();
    layer_->updateHighScore();
    addChild(layer_);
    return true;
}

/*
 * Builds the scene of a run around one GameLayer and fits the view to the screen, again after each
 * size change, when the layer also retakes its level-finish snapshot.
 */
#include "world/GameScene.h"

#include "layout/RunView.h"
#include "world/GameLayer.h"

using namespace engine;

GameScene* GameScene::create() { return createAutoreleased(new GameScene(), &GameScene::init); }

bool GameScene::init() {
    if (!Scene::init()) return false;
    GameLayer* layer = GameLayer::create();
    if (!layer) return false;
    gameLayer_ = layer;
    addChild(layer);
    RunView::apply(this);
    return true;
}

void GameScene::onFrameSizeChanged() {
    RunView::apply(this);
    if (gameLayer_) gameLayer_->retakeLevelFinishSnapshot();
}

#pragma once
// The scene of a run: it holds one GameLayer. Whoever starts a run tags it 1.
#include "engine/scene/Scene.h"

class GameLayer;

class GameScene : public engine::Scene {
public:
    static GameScene* create();
    bool init() override;
    const char* getClassName() const override { return "GameScene"; }

    GameLayer* getGameLayer() const { return gameLayer_; }
    // The world keeps its design-frame layout; only the view onto it follows the screen.
    void onFrameSizeChanged() override;

private:
    GameScene() = default;
    GameLayer* gameLayer_ = nullptr;   // the scene's child
};

#pragma once
// Pushed over a run when a level is finished; its creator gives it tag 3.
#include "engine/scene/Scene.h"

class LevelFinishLayer;

class LevelFinishScene : public engine::Scene {
public:
    static LevelFinishScene* create();
    bool init() override;
    const char* getClassName() const override { return "LevelFinishScene"; }
    LevelFinishLayer* getLayer() const { return levelFinishLayer_; }

protected:
    LevelFinishScene() = default;

private:
    LevelFinishLayer* levelFinishLayer_ = nullptr;   // our only child; the scene owns it
};

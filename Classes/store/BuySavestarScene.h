#pragma once
// The save-star shop, pushed over the home screen or a run.
#include "engine/scene/Scene.h"

class BuySavestarLayer;

class BuySavestarScene : public engine::Scene {
public:
    static BuySavestarScene* create();
    bool init() override;
    const char* getClassName() const override { return "BuySavestarScene"; }
    BuySavestarLayer* getLayer() const { return layer_; }

protected:
    BuySavestarScene() = default;

private:
    BuySavestarLayer* layer_ = nullptr;   // our only child; the scene owns it
};

#pragma once
// Pushed over a run; whoever creates it gives it tag 2.
#include "engine/scene/Scene.h"

class PauseLayer;

class PauseScene : public engine::Scene {
public:
    static PauseScene* create();
    bool init() override;
    const char* getClassName() const override { return "PauseScene"; }
    PauseLayer* getLayer() const { return layer_; }

protected:
    PauseScene() = default;

private:
    PauseLayer* layer_ = nullptr;   // our only child; the scene owns it
};

#pragma once
// The hub between runs.
#include "engine/scene/Scene.h"

class HomeLayer;

class HomeScene : public engine::Scene {
public:
    static HomeScene* create();
    bool init() override;
    const char* getClassName() const override { return "HomeScene"; }
    HomeLayer* getLayer() const { return layer_; }

protected:
    HomeScene() = default;

private:
    HomeLayer* layer_ = nullptr;   // our only child; the scene owns it
};

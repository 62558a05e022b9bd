#pragma once
// The first screen of every start: its timeline leads to the home screen.
#include "engine/scene/Scene.h"

class WelcomeLayer;

class WelcomeScene : public engine::Scene {
public:
    static WelcomeScene* create();
    bool init() override;
    const char* getClassName() const override { return "WelcomeScene"; }
    WelcomeLayer* getLayer() const { return layer_; }

protected:
    WelcomeScene() = default;

private:
    WelcomeLayer* layer_ = nullptr;   // our only child; the scene owns it
};

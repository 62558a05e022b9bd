#pragma once
// The settings screen, pushed over the home or the pause screen.
#include "engine/scene/Scene.h"

class SysSetLayer;

class SysSetScene : public engine::Scene {
public:
    static SysSetScene* create();
    bool init() override;
    const char* getClassName() const override { return "SysSetScene"; }
    SysSetLayer* getLayer() const { return layer_; }

protected:
    SysSetScene() = default;

private:
    SysSetLayer* layer_ = nullptr;   // our only child; the scene owns it
};

#pragma once
// Laid over the run while the revive prompt is up: it claims and swallows every touch at
// priority -127, just after the menus (-128), so the HUD's and the prompt's buttons still
// work but the run's own touch steering (priority 0) gets nothing.
#include "engine/scene/Layer.h"

class NoTouchLayer : public engine::Layer {
public:
    static NoTouchLayer* create();
    bool init() override;
    const char* getClassName() const override { return "NoTouchLayer"; }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override { (void)touch; }
    void onTouchEnded(engine::Touch* touch) override { (void)touch; }

    static constexpr int kTouchPriority = -127;

protected:
    NoTouchLayer() = default;
};

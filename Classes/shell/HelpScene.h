#pragma once
// The "How to play" screen, pushed by the settings' "?" button and, once, over the home
// screen of the first start (the key-value flag "isHowToPlayShown" remembers it).
#include "engine/scene/Scene.h"

class HelpLayer;

class HelpScene : public engine::Scene {
public:
    static constexpr const char* kShownKey = "isHowToPlayShown";

    static HelpScene* create();
    bool init() override;
    const char* getClassName() const override { return "HelpScene"; }
    HelpLayer* getLayer() const { return layer_; }

    // Pushes the screen when it has never been shown and marks it shown; false otherwise.
    // Off until the shell turns it on for windowed play: headless scripts, the bot and
    // replays start from an empty save folder every time (setFirstStartEnabled).
    static bool showOnFirstStart();
    static void setFirstStartEnabled(bool enabled);
    static bool isFirstStartDue();   // on, and not shown yet: home will show it

protected:
    HelpScene() = default;

private:
    HelpLayer* layer_ = nullptr;   // our only child; the scene owns it
};

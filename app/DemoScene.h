#pragma once
// A small engine showcase that runs when the game's shell is not built in (or with --demo):
// sprites, a frame animation, jumps and easing, a touch that moves the hero, and a
// transition between two pages every few seconds.
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class DemoLayer : public engine::Layer {
public:
    static DemoLayer* create(int page);
    bool initWithPage(int page);
    const char* getClassName() const override { return "DemoLayer"; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;

    static constexpr float kPageSeconds = 2.5f;
    static constexpr int kHeroTag = 10;

private:
    void addBackground();
    void addTitle();
    void addHero();
    void addCoins();
    void scheduleNextPage();
    void moveHeroTo(const engine::Vec2& p);

    int page_ = 0;
};

class DemoScene : public engine::Scene {
public:
    static DemoScene* create(int page);
    const char* getClassName() const override { return "DemoScene"; }
};

// A still screen is not drawn again, and everything that changes what shows gets a frame
// drawn; an idle screen lets the window sleep until the next timer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "SceneioTestClasses.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelAtlas.h"

using namespace engine;

namespace {

class RedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        sceneiotest::useFixtures();
        PlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(Platform::getInstance()->open(config));
        Director* d = Director::getInstance();
        d->reset();
        scene = Scene::create();
        sprite = Sprite::create("digits.png");
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(Vec2(100, 100));
        label = LabelAtlas::create("12", "digits.png", 4, 6, '0');
        ASSERT_NE(label, nullptr);
        veil = ColorLayer::create(Color4B(0, 0, 0, 100), 50, 50);
        scene->addChild(veil);
        scene->addChild(sprite);
        scene->addChild(label);
        d->runWithScene(scene);
        settle();
    }
    void TearDown() override {
        Director::getInstance()->reset();
        Platform::getInstance()->close();
    }
    // Frames until nothing is left to draw.
    void settle() {
        for (int i = 0; i < 5; ++i) frame();
    }
    // One frame; true when it was drawn.
    bool frame() {
        const unsigned long before = Director::getInstance()->getDrawnFrames();
        Director::getInstance()->drawScene(1.0f / 60);
        return Director::getInstance()->getDrawnFrames() > before;
    }

public:   // the table of changes below reaches in
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
    LabelAtlas* label = nullptr;
    ColorLayer* veil = nullptr;
};

// Drawing into a target that the next frame shows waits for that frame to be drawn: not
// done by frames that only step the logic, done once, one job per owner, cancelled jobs
// never; a screenshot draws it too.
TEST_F(RedrawTest, DrawingAskedForTheNextFrameIsDoneWhenAFrameIsDrawn) {
    Director* d = Director::getInstance();
    std::vector<std::string> done;
    int owners[3];
    d->setDrawingEnabled(false);
    d->drawBeforeNextFrame(&owners[0], [&done] { done.push_back("first, replaced"); });
    d->drawBeforeNextFrame(&owners[0], [&done] { done.push_back("first"); });
    d->drawBeforeNextFrame(&owners[1], [&done] { done.push_back("second"); });
    d->drawBeforeNextFrame(&owners[2], [&done] { done.push_back("cancelled"); });
    d->cancelDrawBeforeNextFrame(&owners[2]);
    EXPECT_FALSE(frame());
    EXPECT_TRUE(done.empty()) << "a logic frame draws nothing";
    EXPECT_TRUE(d->hasDrawBeforeNextFrame(&owners[0]));
    EXPECT_FALSE(d->hasDrawBeforeNextFrame(&owners[2]));
    d->setDrawingEnabled(true);
    EXPECT_TRUE(frame()) << "the job asks for the frame";
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(d->hasDrawBeforeNextFrame(&owners[0]));
    settle();
    EXPECT_EQ(done.size(), 2u) << "done once";

    d->drawBeforeNextFrame(&owners[1], [&done] { done.push_back("screenshot"); });
    EXPECT_TRUE(d->saveScreenshot(std::string(::testing::TempDir()) + "redraw_job.png"));
    EXPECT_EQ(done.back(), "screenshot");
}

TEST_F(RedrawTest, AStillScreenIsDrawnOnceAndThenKept) {
    EXPECT_FALSE(frame());
    EXPECT_FALSE(frame());
    EXPECT_TRUE(Director::getInstance()->isIdle());
}

TEST_F(RedrawTest, EveryChangeToWhatShowsDrawsTheNextFrame) {
    const struct {
        const char* name;
        std::function<void(RedrawTest&)> change;
    } changes[] = {
        {"a move", [](RedrawTest& t) { t.sprite->setPosition(Vec2(120, 100)); }},
        {"a scale", [](RedrawTest& t) { t.sprite->setScale(2); }},
        {"a turn", [](RedrawTest& t) { t.sprite->setRotation(30); }},
        {"hidden", [](RedrawTest& t) { t.sprite->setVisible(false); }},
        {"faded", [](RedrawTest& t) { t.sprite->setOpacity(100); }},
        {"tinted", [](RedrawTest& t) { t.sprite->setColor(Color3B(255, 0, 0)); }},
        {"flipped", [](RedrawTest& t) { t.sprite->setFlipX(true); }},
        {"another part of the picture", [](RedrawTest& t) { t.sprite->setTextureRect(Rect(0, 0, 4, 6)); }},
        {"brought to the front", [](RedrawTest& t) { t.sprite->setZOrder(5); }},
        {"a label's text", [](RedrawTest& t) { t.label->setString("345"); }},
        {"a colour layer's size", [](RedrawTest& t) { t.veil->changeWidth(80); }},
        {"a new child", [](RedrawTest& t) { t.scene->addChild(Sprite::create("digits.png")); }},
        {"a child removed", [](RedrawTest& t) { t.label->removeFromParent(); }},
        {"a touch", [](RedrawTest&) { Input::getInstance()->injectTouchBegan(Vec2(10, 10)); }},
        {"asked for by hand", [](RedrawTest&) { Redraw::request(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        c.change(*this);
        EXPECT_TRUE(frame());
        EXPECT_FALSE(frame());   // and only once
        Input::getInstance()->injectTouchEnded(Vec2(10, 10));
        settle();
    }
}

TEST_F(RedrawTest, ARunningActionDrawsEveryFrameUntilItEnds) {
    sprite->runAction(MoveBy::create(0.1f, Vec2(30, 0)));
    EXPECT_FALSE(Director::getInstance()->isIdle());
    int drawn = 0;
    for (int i = 0; i < 12; ++i) drawn += frame() ? 1 : 0;
    EXPECT_GE(drawn, 6);
    EXPECT_FALSE(frame());
    EXPECT_TRUE(Director::getInstance()->isIdle());
}

// Nothing moves while a timer waits, so the window may sleep until it is due; the time
// slept reaches the timer.
TEST_F(RedrawTest, AnIdleScreenWaitsForItsNextTimer) {
    int runs = 0;
    sprite->scheduleOnce([&runs](float) { ++runs; }, 2.0f, "later");
    EXPECT_TRUE(Director::getInstance()->isIdle());
    EXPECT_NEAR(Director::getInstance()->secondsToNextTimer(), 2.0f, 0.05f);
    Director::getInstance()->advanceIdleTime(2.1f);
    EXPECT_EQ(runs, 1);
    sprite->scheduleUpdate();   // every-frame work: never idle
    EXPECT_FALSE(Director::getInstance()->isIdle());
}

}  // namespace

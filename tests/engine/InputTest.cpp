// Input delivery: tilt and back key reach only enabled layers of the running scene,
// keyboard tilt ramps, background/foreground reach the application once each, and taps
// that change no screen all arrive in their frame.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

using namespace engine;

namespace {
// One step of a sixtieth of a second, so the loops of 20 frames below cover about a third of a
// second.
constexpr float kFrame = 1.0f / 60;

class InputLayer : public Layer {
public:
    // The new layer is handed to the autorelease pool, so a test must add it to a parent or retain
    // it to keep it.
    static InputLayer* make(bool accel, bool keypad) {
        auto* l = new InputLayer();
        l->init();
        l->setAccelerometerEnabled(accel);
        l->setKeypadEnabled(keypad);
        l->autorelease();
        return l;
    }
    // Keeps each sample rather than just the latest, so tests can check how many arrived as well
    // as their values.
    void didAccelerate(const Acceleration& a) override { tilts.push_back(a.x); }
    void keyBackClicked() override { ++backs; }
    void keyMenuClicked() override { ++menus; }
    std::vector<double> tilts;
    int backs = 0;
    int menus = 0;
};

// The Director is shared by the whole process, so it is reset on both sides of a test and no scene
// carries over into the next one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }
};

TEST_F(InputTest, TiltAndBackGoOnlyToEnabledLayersOfTheRunningScene) {
    Director* d = Director::getInstance();
    Scene* below = Scene::create();
    InputLayer* hidden = InputLayer::make(true, true);
    below->addChild(hidden);
    // The test's own hold keeps the layer readable whatever the Director does with the covered
    // scene. It is given up at the end, after the reset.
    hidden->retain();
    d->runWithScene(below);
    d->drawScene(kFrame);
    Scene* top = Scene::create();
    InputLayer* both = InputLayer::make(true, true);
    InputLayer* none = InputLayer::make(false, false);
    top->addChild(both);
    top->addChild(none);
    d->pushScene(top);
    // A pushed scene takes over at the end of a frame, so this one must pass before the input is
    // injected. Otherwise the scene below would still be the running one.
    d->drawScene(kFrame);

    Input::getInstance()->injectTilt(0.5f);
    Input::getInstance()->injectBackKey();
    d->drawScene(kFrame);
    EXPECT_EQ(both->tilts, (std::vector<double>{0.5}));
    EXPECT_EQ(both->backs, 1);
    EXPECT_TRUE(none->tilts.empty());
    EXPECT_EQ(none->backs, 0);
    EXPECT_TRUE(hidden->tilts.empty());
    EXPECT_EQ(hidden->backs, 0);
    d->reset();
    hidden->release();
}

// A modal layer (a dialog) takes the back and menu keys alone; several back presses before
// one frame are one press; a screen change asked for this frame holds keys until it is made.
TEST_F(InputTest, BackGoesToTheTopModalLayerOnceAFrame) {
    Director* d = Director::getInstance();
    Scene* s = Scene::create();
    InputLayer* screen = InputLayer::make(false, true);
    s->addChild(screen);
    d->runWithScene(s);
    d->drawScene(kFrame);
    // Three presses queued before one frame must raise the count by one, not by three.
    for (int i = 0; i < 3; ++i) Input::getInstance()->injectBackKey();
    d->drawScene(kFrame);
    EXPECT_EQ(screen->backs, 1);

    InputLayer* dialog = InputLayer::make(false, true);
    InputLayer* nested = InputLayer::make(false, true);
    dialog->setModal(true);
    nested->setModal(true);
    // The dialogs hang below the screen layer in one scene, so being modal is what keeps the keys
    // from it: its count stays at the 1 reached above.
    screen->addChild(dialog);
    dialog->addChild(nested);   // a dialog opened from a dialog: the last one answers
    Input::getInstance()->injectBackKey();
    Input::getInstance()->injectMenuKey();
    d->drawScene(kFrame);
    EXPECT_EQ(screen->backs, 1);
    EXPECT_EQ(dialog->backs, 0);
    EXPECT_EQ(nested->backs, 1);
    EXPECT_EQ(nested->menus, 1);
    EXPECT_EQ(screen->menus, 0);

    d->pushScene(Scene::create());   // asked for, made at the end of the next frame
    Input::getInstance()->injectBackKey();
    d->drawScene(kFrame);
    EXPECT_EQ(nested->backs, 1) << "back waits while a screen change is pending";
    d->reset();
}

// The tilt key arrives as accelerometer samples, so the layer listens for tilt only and has its
// keypad off.
TEST_F(InputTest, HeldArrowKeyRampsTiltToFullOverAShortTime) {
    Director* d = Director::getInstance();
    Scene* s = Scene::create();
    InputLayer* l = InputLayer::make(true, false);
    s->addChild(l);
    d->runWithScene(s);
    d->drawScene(kFrame);
    Input::getInstance()->setTiltKey(1, true);
    for (int i = 0; i < 20; ++i) d->drawScene(kFrame);
    // An assertion that stops the test, because the lines below read the first and last samples
    // and an empty list has neither.
    ASSERT_GE(l->tilts.size(), 5u);
    EXPECT_GT(l->tilts[0], 0.0);
    EXPECT_LT(l->tilts[0], 0.5);   // not at once
    // The ramp has to land on exactly 1 within the 20 frames, neither stopping just short nor
    // overshooting.
    EXPECT_DOUBLE_EQ(l->tilts.back(), 1.0);
    size_t samples = l->tilts.size();
    for (int i = 0; i < 5; ++i) d->drawScene(kFrame);
    EXPECT_EQ(l->tilts.size(), samples);   // steady tilt sends nothing new
    Input::getInstance()->setTiltKey(1, false);
    for (int i = 0; i < 20; ++i) d->drawScene(kFrame);
    // Coming to rest is itself delivered: the last sample is 0, not the last small step before it.
    EXPECT_DOUBLE_EQ(l->tilts.back(), 0.0);
}

class CountingApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        ++background;
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foreground;
        Director::getInstance()->startAnimation();
    }
    int background = 0, foreground = 0;
};

TEST_F(InputTest, BackgroundAndForegroundReachTheApplicationOnceEach) {
    // Nothing here passes the object on; constructing it is enough for the platform's frames to
    // reach it.
    CountingApp app;
    Input* in = Input::getInstance();
    in->injectBackground();
    in->injectBackground();   // focus lost and minimised both arrive
    Platform::getInstance()->runFrame(kFrame);
    EXPECT_EQ(app.background, 1);
    EXPECT_TRUE(Platform::getInstance()->isInBackground());
    // Read after the frame that went to the background, so the check holds whether or not that
    // frame was counted.
    unsigned long frames = Director::getInstance()->getTotalFrames();
    Platform::getInstance()->runFrame(kFrame);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames);   // frames stand still
    in->injectForeground();
    in->injectForeground();
    Platform::getInstance()->runFrame(kFrame);
    EXPECT_EQ(app.foreground, 1);
    EXPECT_FALSE(Platform::getInstance()->isInBackground());
    Platform::getInstance()->runFrame(kFrame);
    // Two frames have run since the return was injected, yet the total grows by only one over the
    // count taken in the background.
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), frames + 1);
}

// A screen whose every tap (on release) counts.
class TapLayer : public Layer {
public:
    static TapLayer* make() {
        auto* l = new TapLayer();
        l->init();
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    // Accepts a touch wherever it lands. Counting waits for the release, so a touch that only
    // begins adds nothing.
    bool onTouchBegan(Touch*) override { return true; }
    void onTouchEnded(Touch*) override { ++taps; }
    int taps = 0;
};

// Queues four events, began and ended twice over, with no frame between them.
void tapTwice() {
    for (int i = 0; i < 2; ++i) {
        Input::getInstance()->injectTouchBegan(Vec2(100, 100));
        Input::getInstance()->injectTouchEnded(Vec2(100, 100));
    }
}

TEST_F(InputTest, TapsThatChangeNoScreenAllArriveInTheirFrame) {
    Director* d = Director::getInstance();
    Scene* home = Scene::create();
    TapLayer* layer = TapLayer::make();
    layer->retain();
    home->addChild(layer);
    d->runWithScene(home);
    d->drawScene(kFrame);
    tapTwice();
    d->drawScene(kFrame);
    // Unlike repeated back presses, taps are not merged: two in one frame count as 2.
    EXPECT_EQ(layer->taps, 2);
    // Drops only the test's own hold; the scene keeps the layer until the fixture resets the
    // Director.
    layer->release();
}

}  // namespace

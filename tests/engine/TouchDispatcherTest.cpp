// Targeted touch delegates: priority order, claiming, swallowing, and changes during
// dispatch; layers register only while on the stage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchDelegate.h"
#include "engine/scene/TouchDispatcher.h"

using namespace engine;

namespace {
// Sends touches to delegates and compares what they received, and in what order, with an expected
// list. Recorder objects append "name:event" to this shared list, which the tests that use it
// clear before their first touch. Those tests call a dispatcher of their own directly. The layer
// tests go through the director instead, where an injected touch is delivered by the next
// drawScene. An onBegan hook lets a test change the delegates or the scene while a touch is being
// handed out.
std::vector<std::string> g_seen;

// A delegate that logs each event. The claims flag is the answer to onTouchBegan, and a delegate
// that answers false gets no later events of that touch.
class Recorder : public TouchDelegate {
public:
    Recorder(std::string name, bool claims) : name_(std::move(name)), claims_(claims) {}
    bool onTouchBegan(Touch*) override {
        g_seen.push_back(name_ + ":began");
        // The hook runs after the log entry but before the claim is returned, so its changes fall
        // in the middle of the dispatch pass.
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch*) override { g_seen.push_back(name_ + ":moved"); }
    void onTouchEnded(Touch*) override { g_seen.push_back(name_ + ":ended"); }
    void onTouchCancelled(Touch*) override { g_seen.push_back(name_ + ":cancelled"); }
    std::function<void()> onBegan;

private:
    std::string name_;
    bool claims_;
};

// How one Recorder is registered. Swallowing takes effect only together with a claim; a swallower
// that declines lets the touch pass on.
struct DelegateSetup {
    const char* name;
    int priority;
    bool swallows;
    bool claims;
};

struct DispatchCase {
    // Also used as the test's name, so it may hold only letters, digits and underscores.
    const char* title;
    std::vector<DelegateSetup> delegates;   // in order of registration
    std::vector<std::string> expected;     // for began, moved, ended
};

class TouchDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(TouchDispatchTest, ServesDelegatesInOrder) {
    const DispatchCase& c = GetParam();
    g_seen.clear();
    TouchDispatcher td;
    // The dispatcher is given plain pointers. Holding each recorder by unique_ptr keeps its
    // address fixed while the vector grows.
    std::vector<std::unique_ptr<Recorder>> recorders;
    for (const DelegateSetup& d : c.delegates) {
        recorders.push_back(std::make_unique<Recorder>(d.name, d.claims));
        td.addTargetedDelegate(recorders.back().get(), d.priority, d.swallows);
    }
    Touch* t = new Touch(1, Vec2(10, 10));
    td.touchBegan(t);
    t->moveTo(Vec2(20, 20));
    td.touchMoved(t);
    td.touchEnded(t);
    // Gives up the reference that came with new.
    t->release();
    EXPECT_EQ(g_seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchDispatchTest,
    ::testing::Values(
        DispatchCase{"lower_priority_first",
                     {{"A", 0, false, true}, {"B", -1, false, true}},
                     {"B:began", "A:began", "B:moved", "A:moved", "B:ended", "A:ended"}},
        DispatchCase{"swallowing_claimer_hides_the_rest",
                     {{"A", 0, false, true}, {"B", -1, true, true}},
                     {"B:began", "B:moved", "B:ended"}},
        DispatchCase{"swallower_that_does_not_claim_passes_on",
                     {{"A", 0, false, true}, {"B", -1, true, false}},
                     {"B:began", "A:began", "A:moved", "A:ended"}},
        DispatchCase{"equal_priorities_keep_registration_order",
                     {{"A", 0, false, false}, {"B", 0, false, false}, {"C", 0, false, false}},
                     {"A:began", "B:began", "C:began"}},
        DispatchCase{"only_claimers_get_the_rest",
                     {{"A", 0, false, false}, {"B", 1, false, true}},
                     {"A:began", "B:began", "B:moved", "B:ended"}}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.title); });

TEST(TouchDispatchChanges, DelegateRemovedDuringBeganIsNotCalled) {
    g_seen.clear();
    TouchDispatcher td;
    Recorder a("A", false), b("B", true);
    // A has the lower priority value and is served first, so B is removed while the pass still has
    // it ahead. B would have claimed the touch, and any call to it would show in the list.
    a.onBegan = [&] { td.removeDelegate(&b); };
    td.addTargetedDelegate(&a, 0, false);
    td.addTargetedDelegate(&b, 1, false);
    Touch* t = new Touch(1, Vec2());
    td.touchBegan(t);
    td.touchEnded(t);
    t->release();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A:began"}));
    EXPECT_EQ(td.getDelegateCount(), 1u);
}

TEST(TouchDispatchChanges, DelegateAddedDuringBeganWaitsForTheNextTouch) {
    g_seen.clear();
    TouchDispatcher td;
    Recorder a("A", false), late("L", true);
    // With priority -10 and swallowing, the newcomer would come before A if it could join the
    // current pass.
    a.onBegan = [&] { td.addTargetedDelegate(&late, -10, true); };
    td.addTargetedDelegate(&a, 0, false);
    Touch* t = new Touch(1, Vec2());
    td.touchBegan(t);
    td.touchEnded(t);
    t->release();
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A:began"}));
    // Without this, the second touch would add the same delegate again.
    a.onBegan = nullptr;
    g_seen.clear();
    t = new Touch(2, Vec2());
    td.touchBegan(t);
    t->release();
    // Now the newcomer is served first, claims the touch and swallows it, so A is not asked at
    // all.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"L:began"}));
}

// One claiming delegate "A" that already holds touch 1.
class HeldTouch : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        td.addTargetedDelegate(&a, 0, false);
        // The touch begins here, which is why each expected list of this fixture starts with
        // "A:began".
        td.touchBegan(t);
    }
    void TearDown() override { t->release(); }
    TouchDispatcher td;
    Recorder a{"A", true};
    Touch* t = new Touch(1, Vec2());
};

TEST_F(HeldTouch, ClaimerRemovedMidTouchGetsNothingMore) {
    // Removal must also end the claim on the touch in progress, not just the registration for new
    // ones.
    td.removeDelegate(&a);
    td.touchMoved(t);
    td.touchEnded(t);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A:began"}));
}

TEST_F(HeldTouch, BlockingCancelsHeldTouchesAndDropsNewOnes) {
    // Blocking sends the cancel at once to the delegate holding the touch, so the end that follows
    // has no receiver.
    td.setDispatchEvents(false);
    td.touchEnded(t);
    // Sent while blocked: it is dropped, not stored, so nothing arrives when dispatch is turned on
    // again.
    td.touchBegan(t);
    td.setDispatchEvents(true);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A:began", "A:cancelled"}));
}

// A layer that claims every touch, keeps where each began and counts the ends.
class TouchLayer : public Layer {
public:
    static TouchLayer* make() {
        auto* l = new TouchLayer();
        l->init();
        l->autorelease();
        return l;
    }
    bool onTouchBegan(Touch* t) override {
        began.push_back(t->getLocation());
        // The hook may destroy this layer, so the location is stored before it and no member is
        // used after it.
        if (onBegan) onBegan();
        return true;
    }
    void onTouchEnded(Touch*) override { ++ended; }
    std::function<void()> onBegan;
    std::vector<Vec2> began;
    int ended = 0;
};

TEST(LayerTouch, RegistersOnlyWhileOnTheStageAndReceivesInjectedTouches) {
    Director* d = Director::getInstance();
    // The director is shared by the whole process, so leftovers of earlier tests are removed
    // first.
    d->reset();
    TouchDispatcher* td = d->getTouchDispatcher();
    Scene* scene = Scene::create();
    TouchLayer* layer = TouchLayer::make();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    // Enabling touch and joining a scene are not enough; the scene must be on the stage, which
    // takes a frame.
    EXPECT_FALSE(td->hasDelegate(layer));
    d->runWithScene(scene);
    d->drawScene(1.0f / 60);
    EXPECT_TRUE(td->hasDelegate(layer));

    // Both events wait for the next frame, which delivers them in this order.
    Input::getInstance()->injectTouchBegan(Vec2(100, 200));
    Input::getInstance()->injectTouchEnded(Vec2(100, 200));
    d->drawScene(1.0f / 60);
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_EQ(layer->began[0], Vec2(100, 200));
    EXPECT_EQ(layer->ended, 1);

    d->replaceScene(Scene::create());
    d->drawScene(1.0f / 60);
    EXPECT_FALSE(td->hasDelegate(layer));
    d->reset();
}

// A layer that claims a touch and is destroyed by its own handler (it leaves its scene,
// the last owner) must not be touched again by the pass or by the rest of the touch.
TEST(LayerTouch, LayerDestroyedByItsOwnTouchIsSafe) {
    Director* d = Director::getInstance();
    d->reset();
    Scene* scene = Scene::create();
    TouchLayer* quitter = TouchLayer::make();
    TouchLayer* below = TouchLayer::make();
    quitter->setTouchPriority(-1);
    // The same touch must travel on to the layer below after this one is gone.
    quitter->setSwallowsTouches(false);
    quitter->setTouchEnabled(true);
    below->setTouchEnabled(true);
    quitter->onBegan = [quitter] { quitter->removeFromParent(true); };
    scene->addChild(quitter);
    scene->addChild(below);
    d->runWithScene(scene);
    // Puts the scene on the stage and drains the pool, which leaves the scene as the layers' last
    // owner.
    d->drawScene(1.0f / 60);
    Input::getInstance()->injectTouchBegan(Vec2(10, 10));
    d->drawScene(1.0f / 60);
    Input::getInstance()->injectTouchEnded(Vec2(10, 10));
    d->drawScene(1.0f / 60);
    EXPECT_EQ(below->began.size(), 1u);
    // The end still reaches the lower layer, though the other claimer of this touch no longer
    // exists.
    EXPECT_EQ(below->ended, 1);
    EXPECT_EQ(d->getTouchDispatcher()->getDelegateCount(), 1u);
    d->reset();
}

}  // namespace

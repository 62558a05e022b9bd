// The action manager: removal from inside steps and callbacks, pause and resume per target,
// and actions added while a pass is running.
#include <gtest/gtest.h>
#include <vector>
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Counts its steps and runs a hook on each.
class Probe : public ActionInterval {
public:
    // The action comes back autoreleased, so a test that reads steps after a pool drain has to
    // hold it in a RefPtr.
    static Probe* create(float d, std::function<void(Probe*)> hook = {}) {
        auto* a = new Probe();
        a->initWithDuration(d);
        a->hook_ = std::move(hook);
        a->autorelease();
        return a;
    }
    // The count rises before the hook runs, so a step in which the action removes itself is still
    // counted.
    void update(float) override {
        ++steps;
        // Passing this lets a hook name its own action, which the test's pointer cannot yet do
        // while create() is being called.
        if (hook_) hook_(this);
    }
    int steps = 0;

private:
    std::function<void(Probe*)> hook_;
};

// Each test gets its own manager, not the Director's, so time moves only when the test calls
// update().
class ActionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        am = ActionManager::create();
        a = Node::create();
        b = Node::create();
    }
    // Running actions go first because the manager holds references to them and to their targets.
    // The drain comes last and frees what the create() calls left in the pool.
    void TearDown() override {
        am->removeAllActions();
        am = nullptr;
        a = nullptr;
        b = nullptr;
        AutoreleasePool::getInstance()->drain();
    }
    RefPtr<ActionManager> am;
    RefPtr<Node> a, b;
};

TEST_F(ActionManagerTest, RemovingTheRunningActionFromItsOwnStepIsSafe) {
    RefPtr<Probe> p(Probe::create(1, [this](Probe* self) { am->removeAction(self); }));
    RefPtr<Probe> after(Probe::create(1));
    am->addAction(p.get(), a.get(), false);
    am->addAction(after.get(), a.get(), false);
    // The first probe removes itself in the middle of this pass. Its removal must not make the
    // pass skip the neighbour that follows it.
    am->update(0.1f);
    EXPECT_EQ(p->steps, 1);
    EXPECT_EQ(after->steps, 1);             // the next one still runs this frame
    EXPECT_EQ(am->numberOfRunningActionsInTarget(a.get()), 1u);
    am->update(0.1f);
    EXPECT_EQ(p->steps, 1);
    EXPECT_EQ(after->steps, 2);
}

TEST_F(ActionManagerTest, RemovingEverythingFromACallbackStopsLaterActionsAtOnce) {
    // With the victim a, the later action on a must not step and b's must. With the victim b it is
    // the other way round. Both rest on a being stepped before b.
    struct C { const char* what; bool sameTarget; } cases[] = {{"own target", true}, {"other target", false}};
    for (const C& c : cases) {
        Node* victim = c.sameTarget ? a.get() : b.get();
        RefPtr<Probe> later(Probe::create(1));
        RefPtr<Probe> onB(Probe::create(1));
        // The callback is first in the sequence, so it fires in the single update below. The
        // one-second delay keeps the sequence unfinished, so in the own-target case it is the
        // removal, not normal completion, that brings the count to zero.
        am->addAction(Sequence::create(CallFunc::create([&] { am->removeAllActionsFromTarget(victim); }),
                                       DelayTime::create(1)),
                      a.get(), false);
        am->addAction(later.get(), a.get(), false);
        am->addAction(onB.get(), b.get(), false);
        am->update(0.1f);
        EXPECT_EQ(later->steps, c.sameTarget ? 0 : 1) << c.what;
        EXPECT_EQ(onB->steps, c.sameTarget ? 1 : 0) << c.what;
        EXPECT_EQ(am->numberOfRunningActionsInTarget(victim), 0u) << c.what;
        // One action survives each case: b's probe in the first, the sequence on a in the second.
        // It would step into the next case if left, and the callback refers to variables of this
        // loop pass.
        am->removeAllActions();
    }
}

TEST_F(ActionManagerTest, RemoveSelfInASequenceDetachesTheNodeAndKeepsItAliveForThePass) {
    RefPtr<Node> parent(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    am->addAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(false)), child, false);
    // A 0.2 s step outlasts the 0.1 s delay, so the node is detached in the same pass that is
    // stepping its action.
    am->update(0.2f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(am->numberOfRunningActions(), 0u);
}

// The first match is the one added first: x goes, then the same tag finds y. The last check shows
// that tags are looked up within one target.
TEST_F(ActionManagerTest, RemoveByTagTakesTheFirstMatchOnly) {
    Action* x = Probe::create(1);
    Action* y = Probe::create(1);
    x->setTag(7);
    y->setTag(7);
    am->addAction(x, a.get(), false);
    am->addAction(y, a.get(), false);
    EXPECT_EQ(am->getActionByTag(7, a.get()), x);
    am->removeActionByTag(7, a.get());
    EXPECT_EQ(am->getActionByTag(7, a.get()), y);
    EXPECT_EQ(am->numberOfRunningActionsInTarget(a.get()), 1u);
    EXPECT_EQ(am->getActionByTag(7, b.get()), nullptr);
}

TEST_F(ActionManagerTest, PauseAndResumeArePerTarget) {
    am->addAction(MoveBy::create(1, Vec2(100, 0)), a.get(), false);
    am->addAction(MoveBy::create(1, Vec2(100, 0)), b.get(), false);
    am->pauseTarget(a.get());
    // Only b moves, by 100 * 0.25 = 25. After the resume both gain 25, which leaves a at 25 and b
    // at 50.
    am->update(0.25f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 0);
    EXPECT_FLOAT_EQ(b->getPositionX(), 25);
    EXPECT_TRUE(am->isTargetPaused(a.get()));
    am->resumeTarget(a.get());
    am->update(0.25f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 25);   // paused time is not made up
    EXPECT_FLOAT_EQ(b->getPositionX(), 50);
}

TEST_F(ActionManagerTest, AddedPausedWaitsForResumeAndPauseStateHoldsForLaterActions) {
    // The paused flag on the first action pauses the whole target, and the false passed with the
    // second does not undo that. Only resumeTarget() does, after which 0.5 s moves the node 5
    // along each axis.
    am->addAction(MoveBy::create(1, Vec2(10, 0)), a.get(), true);
    am->addAction(MoveBy::create(1, Vec2(0, 10)), a.get(), false);   // target stays paused
    am->update(0.5f);
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));
    am->resumeTarget(a.get());
    am->update(0.5f);
    EXPECT_FLOAT_EQ(a->getPositionX(), 5);
    EXPECT_FLOAT_EQ(a->getPositionY(), 5);
}

TEST_F(ActionManagerTest, ActionsAddedDuringAPassStartStepingNextFrame) {
    RefPtr<Probe> added(Probe::create(1));
    RefPtr<Probe> addedOnB(Probe::create(1));
    // The callback adds one action to the target being stepped and one to b, which has none yet.
    // Neither may step in the current pass, whether its target is new to the manager or not.
    am->addAction(CallFunc::create([&] {
                      am->addAction(added.get(), a.get(), false);
                      am->addAction(addedOnB.get(), b.get(), false);
                  }),
                  a.get(), false);
    am->update(0.1f);
    EXPECT_EQ(added->steps, 0);
    EXPECT_EQ(addedOnB->steps, 0);
    am->update(0.1f);
    EXPECT_EQ(added->steps, 1);
    EXPECT_EQ(addedOnB->steps, 1);
}

TEST_F(ActionManagerTest, KeepsTargetAndActionAliveWhileRunning) {
    Node* n = Node::create();
    // This reference keeps the node valid for the count after the manager lets go. The release at
    // the end of the test balances it.
    n->retain();
    MoveBy* m = MoveBy::create(1, Vec2(1, 0));
    am->addAction(m, n, false);
    // Draining drops the references left by create(), so the counts below show real owners only.
    AutoreleasePool::getInstance()->drain();
    unsigned held = n->getReferenceCount();
    EXPECT_GE(held, 2u);                    // ours and the manager's
    EXPECT_EQ(m->getReferenceCount(), 1u);  // only the manager's
    am->removeAllActionsFromTarget(n);
    // Comparing with the earlier count checks that exactly one reference was given back, however
    // many there were.
    EXPECT_EQ(n->getReferenceCount(), held - 1);
    n->release();
}

TEST_F(ActionManagerTest, FinishedActionsAreStoppedAndDropped) {
    RefPtr<MoveBy> m(MoveBy::create(0.5f, Vec2(1, 0)));
    AutoreleasePool::getInstance()->drain();
    am->addAction(m.get(), a.get(), false);
    EXPECT_EQ(m->getReferenceCount(), 2u);
    EXPECT_EQ(m->getTarget(), a.get());
    // One second is past the 0.5 s duration, so the action finishes in this step and the count
    // falls from 2 to the test's own 1.
    am->update(1);
    EXPECT_EQ(m->getTarget(), nullptr);     // stop() ran
    EXPECT_EQ(m->getReferenceCount(), 1u);
    EXPECT_EQ(am->numberOfRunningActionsInTarget(a.get()), 0u);
}

TEST_F(ActionManagerTest, AddingTheSameRunningActionTwiceIsIgnored) {
    MoveBy* m = MoveBy::create(1, Vec2(100, 0));
    am->addAction(m, a.get(), false);
    am->addAction(m, a.get(), false);
    EXPECT_EQ(am->numberOfRunningActionsInTarget(a.get()), 1u);
    am->update(0.5f);
    // A second entry would step the same action twice per update and bring the node to 100.
    EXPECT_FLOAT_EQ(a->getPositionX(), 50);   // stepped once, not twice
}

TEST_F(ActionManagerTest, NullArgumentsAreRejected) {
    am->addAction(nullptr, a.get(), false);
    am->addAction(MoveBy::create(1, Vec2()), nullptr, false);
    EXPECT_EQ(am->numberOfRunningActions(), 0u);
    // These two calls have no check of their own: the test passes if they return.
    am->removeAction(nullptr);
    am->removeAllActionsFromTarget(nullptr);
}

}  // namespace

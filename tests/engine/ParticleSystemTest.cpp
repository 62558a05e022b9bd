// Particle counts over time from a definition file, and removal when finished.
#include <gtest/gtest.h>

#include "SceneioTestClasses.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/ParticleSystem.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

// burst.plist: 10 per second for 1.05 s (one every 0.1 s), each living 0.5 s, at most 10 at once.
struct CountAt {
    // Seconds of simulated time since creation.
    float t;
    unsigned count;
    // Whether the system still emits, not whether particles remain: at 1.25 s three are alive
    // although it is inactive.
    bool active;
};

class ParticleCountTest : public ::testing::TestWithParam<CountAt> {
protected:
    void SetUp() override { sceneiotest::useFixtures(); }
    // The tests keep raw pointers and never release them, so the pool is emptied after each case.
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }
};

TEST_P(ParticleCountTest, CountAfterTime) {
    ParticleSystem* ps = ParticleSystem::create("burst.plist");
    ASSERT_NE(ps, nullptr);
    // Frames of 1/64 s keep the sums exact.
    int frames = static_cast<int>(GetParam().t * 64);
    // The cast rounds down: 0.35 s becomes 22 frames, or 0.34375 s. That still lies between the
    // births at 0.3 and 0.4, so the expected count holds.
    for (int i = 0; i < frames; ++i) ps->update(1.f / 64);
    EXPECT_EQ(ps->getParticleCount(), GetParam().count);
    EXPECT_EQ(ps->isActive(), GetParam().active);
}

// The times fall between births and deaths. At 0.85 s the particles born at 0.4 to 0.8 are alive,
// which makes 5; at 1.25 s emission is over and those born at 0.8, 0.9 and 1.0 remain, which makes
// 3.
INSTANTIATE_TEST_SUITE_P(Times, ParticleCountTest,
                         ::testing::Values(CountAt{0, 0, true}, CountAt{0.25f, 2, true}, CountAt{0.35f, 3, true},
                                           CountAt{0.55f, 5, true}, CountAt{0.85f, 5, true},
                                           CountAt{1.25f, 3, false}, CountAt{2, 0, false}),
                         testsupport::namedBy([](const CountAt& c) {
                             return "at " + testsupport::num(c.t);
                         }));

TEST(ParticleSystemTest, NeverMoreThanMaxParticles) {
    sceneiotest::useFixtures();
    ParticleSystem* ps = ParticleSystem::create("capped.plist");
    ASSERT_NE(ps, nullptr);
    for (int i = 0; i < 200; ++i) ps->update(1.f / 60);
    EXPECT_EQ(ps->getParticleCount(), 3u);
    EXPECT_EQ(ps->getTotalParticles(), 3u);
    EXPECT_TRUE(ps->isActive());   // duration -1 runs forever
    AutoreleasePool::getInstance()->drain();
}

TEST(ParticleSystemTest, StopLetsParticlesDieAndAutoRemoveLeavesTheParent) {
    sceneiotest::useFixtures();
    RefPtr<Node> parent(Node::create());
    ParticleSystem* ps = ParticleSystem::create("burst.plist");
    ASSERT_NE(ps, nullptr);
    ps->setAutoRemoveOnFinish(true);
    parent->addChild(ps);
    // Sixteen frames are 0.25 s, enough for two births and too short for a death, so there is
    // something left to die after the stop.
    for (int i = 0; i < 16; ++i) ps->update(1.f / 64);
    ps->stopSystem();
    unsigned before = ps->getParticleCount();
    EXPECT_GT(before, 0u);
    ps->update(1.f / 64);
    EXPECT_LE(ps->getParticleCount(), before);   // no new ones
    // One second is twice a particle's life. The child count is tested before each update, so ps
    // is not updated again once it has left the parent.
    for (int i = 0; i < 64 && parent->getChildrenCount(); ++i) ps->update(1.f / 64);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    AutoreleasePool::getInstance()->drain();
}

TEST(ParticleSystemTest, ResetStartsOver) {
    sceneiotest::useFixtures();
    ParticleSystem* ps = ParticleSystem::create("burst.plist");
    // Two seconds is past both the 1.05 s of emission and the last particle's life.
    for (int i = 0; i < 128; ++i) ps->update(1.f / 64);
    ASSERT_FALSE(ps->isActive());
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0u);
    // After the reset, 0.25 s must again give the 2 particles of a first run, so no emission time
    // may be left over.
    for (int i = 0; i < 16; ++i) ps->update(1.f / 64);
    EXPECT_EQ(ps->getParticleCount(), 2u);
    AutoreleasePool::getInstance()->drain();
}

TEST(ParticleSystemTest, MissingOrBrokenDefinitionGivesNone) {
    sceneiotest::useFixtures();
    EXPECT_EQ(ParticleSystem::create("nowhere.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("font.fnt"), nullptr);   // not a property list
}

}  // namespace

// What a recording sees: every delivered event with its replay name, and an injected tilt
// that holds (as an accelerometer reading does) instead of sliding back to zero.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

class InputRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        Input::getInstance()->setDeliveryHook([this](const char* kind, const Vec2& p, float v) {
            seen.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(p.x)) + " " + std::to_string(v));
        });
    }
    void TearDown() override {
        Input::getInstance()->setDeliveryHook(nullptr);
        Director::getInstance()->reset();
    }
    std::vector<std::string> seen;
};

TEST_F(InputRecordingTest, HookSeesEachDeliveredEventByItsReplayName) {
    Input* in = Input::getInstance();
    in->injectTouchBegan(Vec2(10, 20));
    in->injectTouchMoved(Vec2(11, 20));
    in->injectTouchEnded(Vec2(12, 20));
    in->injectTilt(0.25f);
    in->injectBackKey();
    EXPECT_TRUE(seen.empty());   // nothing is delivered before the frame
    in->dispatchPending(1.0f / 60);
    const std::vector<std::string> want = {"began 10 0.000000", "moved 11 0.000000", "ended 12 0.000000",
                                           "tilt 0 0.250000", "back 0 0.000000"};
    EXPECT_EQ(seen, want);
}

TEST_F(InputRecordingTest, InjectedTiltHoldsWhileKeysRampAndSettle) {
    Input* in = Input::getInstance();
    in->injectTilt(0.5f);
    for (int i = 0; i < 30; ++i) in->dispatchPending(1.0f / 60);
    EXPECT_EQ(seen.size(), 1u);   // no ramp back toward zero
    EXPECT_FLOAT_EQ(in->getTilt(), 0.5f);
    in->setTiltKey(-1, true);
    for (int i = 0; i < 30; ++i) in->dispatchPending(1.0f / 60);
    EXPECT_FLOAT_EQ(in->getTilt(), -1.0f);
    in->setTiltKey(-1, false);
    for (int i = 0; i < 30; ++i) in->dispatchPending(1.0f / 60);
    EXPECT_FLOAT_EQ(in->getTilt(), 0.0f);
    const size_t settled = seen.size();
    for (int i = 0; i < 30; ++i) in->dispatchPending(1.0f / 60);
    EXPECT_EQ(seen.size(), settled);   // settled keys send nothing more
}

}  // namespace

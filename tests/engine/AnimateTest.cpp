// Frame animations: which frame shows at which time, loops, and restoring the frame the
// sprite had before.
#include <gtest/gtest.h>
#include <vector>
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

namespace {

class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Eight by two pixels at four bytes each, enough for four frames of 2 x 2 side by side.
        std::vector<uint8_t> px(8 * 2 * 4, 255);
        texture = Texture2D::createFromSurfacePixels(8, 2, px.data());
        ASSERT_NE(texture.get(), nullptr);
        for (int i = 0; i < 4; ++i) frames.emplace_back(SpriteFrame::create(texture.get(), Rect(i * 2.0f, 0, 2, 2)));
        // The sprite starts on the fourth frame, which threeFrames() leaves out, so a restored
        // original cannot be mistaken for an animation frame.
        sprite = Sprite::createWithSpriteFrame(frames[3].get());
        am = ActionManager::create();
    }
    void TearDown() override {
        am->removeAllActions();
        AutoreleasePool::getInstance()->drain();
    }
    Animation* threeFrames(unsigned loops, bool restore) {
        Animation* a = Animation::createWithSpriteFrames({frames[0].get(), frames[1].get(), frames[2].get()}, 0.1f, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }
    // Tells which frame the sprite shows by its index in frames, or -1 when it shows none of them.
    int shown() const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->isFrameDisplayed(frames[i].get())) return static_cast<int>(i);
        return -1;
    }
    RefPtr<Texture2D> texture;
    std::vector<RefPtr<SpriteFrame>> frames;
    RefPtr<Sprite> sprite;
    RefPtr<ActionManager> am;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAcrossLoops) {
    Animate* anim = Animate::create(threeFrames(2, false));
    // Two loops of three frames at 0.1 s each.
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.6f);
    am->addAction(anim, sprite.get(), false);
    // elapsed -> frame: 0.05 first, 0.15 second, 0.25 third, 0.35 first again (loop 2)
    const int expected[] = {0, 1, 2, 0, 1, 2};
    for (int i = 0; i < 6; ++i) {
        // The shorter first step puts every sample in the middle of a frame, at 0.05, 0.15 and so
        // on to 0.55 s, so rounding at the frame edges cannot change the result.
        am->update(i == 0 ? 0.05f : 0.1f);
        EXPECT_EQ(shown(), expected[i]) << "step " << i;
    }
    am->update(0.1f);   // past the end: the last frame stays
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(am->numberOfRunningActionsInTarget(sprite.get()), 0u);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    struct C { bool restore; int after; } cases[] = {{true, 3}, {false, 2}};
    for (const C& c : cases) {
        // The original frame is put back because the case without restore ends on frame 2.
        sprite->setDisplayFrame(frames[3].get());
        am->addAction(Animate::create(threeFrames(1, c.restore)), sprite.get(), false);
        // 0.15 s falls in the second frame. The long step after it ends the animation, leaving
        // frame 3 when restoring and frame 2 when not.
        am->update(0.15f);
        EXPECT_EQ(shown(), 1);
        am->update(1);
        EXPECT_EQ(shown(), c.after) << "restore " << c.restore;
    }
}

TEST_F(AnimateTest, ReverseRunsTheFramesBackwards) {
    Animate* back = Animate::create(threeFrames(1, false))->reverse();
    ASSERT_NE(back, nullptr);
    am->addAction(back, sprite.get(), false);
    // The reversed order is 2, 1, 0, so 0.05 s shows frame 2 and 0.25 s shows frame 0.
    am->update(0.05f);
    EXPECT_EQ(shown(), 2);
    am->update(0.2f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(AnimateTest, MissingFramesAreSkippedAndNonSpritesOnlyWait) {
    Animation* a = Animation::createWithSpriteFrames({nullptr, frames[1].get()}, 0.1f);
    EXPECT_EQ(a->getFrameCount(), 1u);
    // A plain Node has no frame to change, so the action only takes up its time: the one remaining
    // frame lasts 0.1 s, still running at 0.05 s and gone at 0.15 s.
    RefPtr<Node> plain(Node::create());
    am->addAction(Animate::create(a), plain.get(), false);
    am->update(0.05f);
    EXPECT_EQ(am->numberOfRunningActionsInTarget(plain.get()), 1u);
    am->update(0.1f);
    EXPECT_EQ(am->numberOfRunningActionsInTarget(plain.get()), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace

// Death and revive: spending a star revives and removes the right prompt, no star opens
// the shop, the countdown ends the run, the coins are banked once, and a prompt or result
// screen that cannot be loaded still ends the run.
#include "HudFixture.h"

#include "engine/ui/LabelProtocol.h"
#include "hud/DeathNodeLoader.h"
#include "hud/LabelCoins.h"
#include "hud/GameOverLayer.h"
#include "hud/NoTouchLayer.h"
#include "store/BuySavestarScene.h"
#include "hud/GameOverScene.h"
#include "shell/HomeScene.h"
#include "support/CaseName.h"

using namespace engine;
using namespace hudtest;

namespace {

class DeathNodeTest : public HudTest {
protected:
    // Sets the exact count whatever was saved before: the whole balance is taken off first, then n
    // is added. With 0 the add is skipped.
    static void setStars(int n) {
        ZephyxDataMgr* data = ZephyxDataMgr::instance();
        data->subSavestar(data->getSavestarNum());
        if (n > 0) data->addSavestar(n);
    }
    // Runs until the run's scene has been replaced (or the limit).
    void runUntilReplaced(float limitSeconds = 12) {
        Scene* run = scene_();
        // Steps one frame at a time, so it stops at the first frame that shows another scene; 12
        // seconds are at most 720 frames. Reaching the limit is not reported, so callers check
        // running() themselves.
        for (int i = 0; i < limitSeconds * 60 && running() == run; ++i) runFrames(1);
    }
    // Needs a prompt on screen, as prompt() is used unchecked. "(none)" cannot equal a star count,
    // so a missing label fails the comparison with a readable value.
    std::string countShown() const {
        auto* label = dynamic_cast<LabelProtocol*>(prompt()->getChildByTag(DeathNode::kCountLabelTag));
        return label ? label->getString() : "(none)";
    }
};

TEST_F(DeathNodeTest, ThePromptShowsTheStarsAndRunsItsCountdown) {
    setStars(3);
    ASSERT_NE(startRun(), nullptr);
    // Long enough for the hero to have left his wait at the start, so he dies during the climb.
    runSeconds(3.5f);
    dieAndWait();
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(countShown(), "3");
    EXPECT_GT(countdownLength(), 1.0f);
    auto* manager = dynamic_cast<AnimationManager*>(prompt()->getUserObject());
    EXPECT_EQ(manager->getRunningSequenceName(), "saveme");
    EXPECT_NE(hud()->getNoTouchLayer(), nullptr);
}

TEST_F(DeathNodeTest, ReviveSpendsOneStarAtOnceAndTheRunGoesOnPastTheCountdown) {
    setStars(1);
    ASSERT_NE(startRun(), nullptr);
    runSeconds(3.5f);
    dieAndWait();
    ASSERT_NE(prompt(), nullptr);
    // Read now, because the prompt it is measured on is gone after the press.
    const float length = countdownLength();
    prompt()->onSavePressed(nullptr);
    EXPECT_EQ(ZephyxDataMgr::instance()->getSavestarNum(), 0);
    EXPECT_FALSE(ZephyxDataMgr::instance()->isDataChanged());   // already written
    EXPECT_EQ(hud()->getLabelSaves()->getString(), "0");
    EXPECT_EQ(prompt(), nullptr);
    // The holder itself must survive the revive, empty, so that a later death has a place for its
    // prompt.
    EXPECT_EQ(hud()->getChildByTag(ControlLayer::kPromptHolderTag)->getChildrenCount(), 0u);
    EXPECT_EQ(hud()->getNoTouchLayer(), nullptr);
    EXPECT_EQ(layer_->getZephyx()->getZephyxStateType(), kZephyxStateBegin);
    // One second past the countdown's end: a timeout still pending from the removed prompt would
    // have ended the run by now.
    runSeconds(length + 1);
    EXPECT_EQ(running(), scene_());
    EXPECT_NE(layer_->getZephyx()->getZephyxStateType(), kZephyxStateGameOver);
}

TEST_F(DeathNodeTest, WithNoStarTheButtonOpensTheShopAndSpendsNothing) {
    setStars(0);
    ASSERT_NE(startRun(), nullptr);
    runSeconds(3.5f);
    dieAndWait();
    ASSERT_NE(prompt(), nullptr);
    prompt()->onSavePressed(nullptr);
    // The shop becomes the running scene only when the next frame is drawn.
    runFrames(1);
    EXPECT_NE(dynamic_cast<BuySavestarScene*>(running()), nullptr);
    EXPECT_EQ(ZephyxDataMgr::instance()->getSavestarNum(), 0);
    // Back without buying: the prompt is still there and its countdown starts over.
    runSeconds(2);
    // The balance changes while the shop covers the run, so both the prompt and the star label
    // must read it again on return. Counts kept from before would still show 0.
    setStars(2);
    Director::getInstance()->popScene();
    runFrames(1);
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(countShown(), "2");
    EXPECT_EQ(hud()->getLabelSaves()->getString(), "2");
    auto* manager = dynamic_cast<AnimationManager*>(prompt()->getUserObject());
    // About two seconds passed in the shop; a countdown that had gone on, or had resumed where it
    // stopped, would be past 0.1 here.
    EXPECT_LT(manager->getRunningTime(), 0.1f);
}

TEST_F(DeathNodeTest, TheCountdownEndsTheRunAndBanksTheCoinsOnce) {
    setStars(0);
    const int before = ZephyxDataMgr::instance()->getMoneyNum();
    ASSERT_NE(startRun(), nullptr);
    runSeconds(3.5f);
    layer_->getZephyx()->onCoinsUpdate(35);
    dieAndWait();
    ASSERT_NE(prompt(), nullptr);
    // Just past the end: the timeout has removed the prompt, but the run's scene is still up for
    // the hero's last fall.
    runSeconds(countdownLength() + 0.1f);
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_NE(hud()->getNoTouchLayer(), nullptr);   // stays until the result screen
    // A second timeout or end, as from a stray prompt, changes nothing.
    layer_->onSaveTimeout(nullptr);
    runUntilReplaced();
    auto* result = dynamic_cast<GameOverScene*>(running());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getGainCoins(), 35);
    // Banking on both timeouts would give before + 70.
    EXPECT_EQ(ZephyxDataMgr::instance()->getMoneyNum(), before + 35);
}

TEST_F(DeathNodeTest, GameOverCalledTwiceBanksOnce) {
    const int before = ZephyxDataMgr::instance()->getMoneyNum();
    ASSERT_NE(startRun(), nullptr);
    RefPtr<GameLayer> keep(layer_);   // the first call replaces its scene
    layer_->getZephyx()->setCoins(20);
    layer_->gameOver();
    layer_->gameOver();
    EXPECT_TRUE(layer_->isRunEnding());
    // The second call must find the run already ending; otherwise the balance would be before +
    // 40.
    EXPECT_EQ(ZephyxDataMgr::instance()->getMoneyNum(), before + 20);
}

TEST_F(DeathNodeTest, NoStarIsSpentOnARunThatIsAlreadyEnding) {
    setStars(1);
    ASSERT_NE(startRun(), nullptr);
    runSeconds(3.5f);
    dieAndWait();
    ASSERT_NE(prompt(), nullptr);
    // Keeps the prompt alive after the timeout takes it off the screen, so that its button handler
    // can still be called.
    RefPtr<DeathNode> stray(prompt());
    layer_->onSaveTimeout(nullptr);   // the hero's last fall has begun
    stray->onSavePressed(nullptr);
    EXPECT_EQ(ZephyxDataMgr::instance()->getSavestarNum(), 1);
    EXPECT_EQ(layer_->getZephyx()->getZephyxStateType(), kZephyxStateGameOver);
}

struct MissingCase {
    const char* file;
    const char* expectedScene;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DeathNodeMissingFileTest : public DeathNodeTest, public ::testing::WithParamInterface<MissingCase> {};

// Whatever cannot be loaded, the run ends on a screen the player can leave, and the
// coins reach the balance once.
TEST_P(DeathNodeMissingFileTest, TheRunStillEnds) {
    // Must come before startRun, so that the whole run works with the reduced resources.
    useResourcesWithout({GetParam().file});
    const int before = ZephyxDataMgr::instance()->getMoneyNum();
    ASSERT_NE(startRun(), nullptr);
    runSeconds(3.5f);
    layer_->getZephyx()->onCoinsUpdate(12);
    // The death is started directly, as no prompt can be expected when ui-death is missing. In the
    // ui-end case the prompt does come up and its countdown has to run out, which the 15 second
    // limit must cover.
    layer_->getZephyx()->stateNormalToDeath();
    runUntilReplaced(15);
    ASSERT_NE(running(), nullptr);
    // Compared by class name so that the expected scene can be plain table data.
    EXPECT_STREQ(running()->getClassName(), GetParam().expectedScene);
    EXPECT_EQ(ZephyxDataMgr::instance()->getMoneyNum(), before + 12);
}

INSTANTIATE_TEST_SUITE_P(Files, DeathNodeMissingFileTest,
                         ::testing::Values(MissingCase{"ccb/ui-death.ccbi", "GameOverScene"},
                                           MissingCase{"ccb/ui-end.ccbi", "HomeScene"}),
                         testsupport::namedBy([](const MissingCase& c) {
                             return std::string(c.file);
                         }));

TEST_F(DeathNodeTest, WithoutTheHolderThePromptIsNotShownAndTheRunEnds) {
    ASSERT_NE(startRun(), nullptr);
    runSeconds(3.5f);
    // Taken away before the death, so the prompt itself loads but has nowhere to go. The run must
    // then end without waiting for a countdown that nobody sees.
    hud()->removeChildByTag(ControlLayer::kPromptHolderTag);
    layer_->getZephyx()->stateNormalToDeath();
    runUntilReplaced(15);
    EXPECT_NE(dynamic_cast<GameOverScene*>(running()), nullptr);
}

}  // namespace

// The hero's buffs: their table, one buff at a time, their timers (including the stale
// timer of an earlier pick-up), item levels, guide items at the launch, the shrink and
// the masks, and a run left while a buff timer is pending.
#include "ZephyxFixture.h"

#include <cmath>

#include "engine/base/NotificationCenter.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"
#include "engine/base/ValueHelpers.h"
#include "engine/scene/Sprite.h"
#include "hero/MaskNode.h"
#include "config/GameIds.h"
#include "hero/ZephyxNode.h"

using namespace herotest;

namespace {

// Drives a hero frame by frame and checks which buff is on, for how long, and what it changes in
// his state, size, masks and launch. A test either uses this short configuration through hero() or
// starts the shipped hero when it needs his sprite or masks. Guide items must be added before the
// hero starts, because the launch takes them up. Time is checked just before and just after a
// timer is due, usually 0.1 seconds to either side. The coin jump lasts 30 seconds here, longer
// than any buff in the table.
const std::vector<ConfAction> kBuffConf = {
    {"actionInitBoost", {{"totalTime", "1"}, {"totalDistance", "600"}, {"particleTime", "0"}}},
    {"actionCoinJump", {{"totalTime", "30"}, {"jumpHeight", "100"}, {"totalDist", "0"}}},
    {"actionDeath", {{"deathTime", "0.5"}, {"fallDistance", "-300"}}},
};

class BuffTest : public HeroTest {
protected:
    Zephyx* hero() {
        useConf(kBuffConf);
        return startHero();
    }
    // Time is turned into whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so
    // 3.1 seconds are 186 frames even if the float product falls slightly short.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // A hero without a shield mask counts as not shielded on screen, so tests that need the mask
    // first assert that it exists.
    bool shieldShown() const { return hero_->getShieldMask() && hero_->getShieldMask()->isVisible(); }
};

TEST_F(BuffTest, TableGivesIdTimeIconAndData) {
    struct Row {
        int kind, buffId, totalTime;
        const char* icon;   // nullptr: no icon
        const char* dataKey;
        const char* dataText;
    } rows[] = {
        {kGameObjectYueLao, 1, 5, "1", "esortDist", "400"},
        {kGameObjectCaiShen, 2, 5, "2", "scoreFactor", "2.0f"},
        {kGameObjectBigCaiShen, 2, 5, "8", "scoreFactor", "2.0f"},
        {kGameObjectFuXing, 3, 5, "3", "totalTime", "5"},
        {kGameObjectBigFuXing, 3, 5, "9", "totalTime", "5"},
        {kGameObjectJet, 4, 5, "7", "totalDist", "5000"},
        {kGameObjectDocuments, 5, 6, nullptr, "actionName", "actionDocumentsJump"},
        {kGameObjectUmbrella, 6, 10, "4", "actionName", "actionUmbrellaFall"},
        {kGameObjectGarbageFood, 7, 8, "5", "sizeFactor", "0.5"},
        {kGameObjectRedBomb, 8, 8, "6", "scoreFactor", "0.7f"},
    };
    Zephyx* z = hero();
    // The count makes the test fail when a kind is added to the hero's table without a row here.
    EXPECT_EQ(z->getBuffConf()->count(), sizeof(rows) / sizeof(rows[0]));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        auto* id = dynamic_cast<engine::Integer*>(z->getItemBuffConfData(r.kind, "buffid"));
        auto* time = dynamic_cast<engine::Integer*>(z->getItemBuffConfData(r.kind, "totalTime"));
        ASSERT_TRUE(id && time);
        EXPECT_EQ(id->getValue(), r.buffId);
        EXPECT_EQ(time->getValue(), r.totalTime);
        ASSERT_EQ(z->AddItemBuff(r.kind), 0);
        auto* icon = dynamic_cast<engine::String*>(z->getBuffData(r.buffId, "iconStr"));
        if (r.icon) {
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->getString(), r.icon);
        } else {
            EXPECT_EQ(icon, nullptr);
        }
        std::string text;
        ASSERT_TRUE(engine::ValueHelpers::textOf(z->getBuffData(r.buffId, r.dataKey), &text));
        EXPECT_EQ(text, r.dataText);
        // The same hero takes the rows one after another with no frame between them, so this also
        // shows that adding a buff removes the previous one at once, without waiting for its
        // timer.
        for (int other = 1; other <= 8; ++other)
            EXPECT_EQ(z->IsBuffExist(other), other == r.buffId) << "buff " << other;
    }
}

TEST_F(BuffTest, KindWithoutBuffIsRefused) {
    Zephyx* z = hero();
    EXPECT_EQ(z->AddItemBuff(kGameObjectCoin), -1);
    EXPECT_TRUE(logged("buffIdInterger is NULL 4 type(2)"));
    for (int id = 1; id <= 8; ++id) EXPECT_FALSE(z->IsBuffExist(id));
}

TEST_F(BuffTest, BuffWithoutData) {
    Zephyx* z = hero();
    auto* conf = dynamic_cast<engine::Dictionary*>(z->getBuffConf()->objectForKey(static_cast<long>(kGameObjectCaiShen)));
    // The entry is removed from the hero's own table, so this hero can no longer give the buff its
    // data.
    conf->removeObjectForKey("scoreFactor");
    EXPECT_EQ(z->AddItemBuff(kGameObjectCaiShen), -1);
    EXPECT_TRUE(logged("error type(10) invalid in AddItemBuff!"));
    EXPECT_FALSE(z->IsBuffExist(kDoubleScoreBuffId));   // not left on with only its icon
}

TEST_F(BuffTest, BuffWhoseTimerCannotStartDoesNotStayOn) {
    for (const char* bad : {"0", "-3", "none"}) {
        SCOPED_TRACE(bad);
        // Each round needs a new hero, because the previous one's table was changed.
        Zephyx* z = hero();
        auto* conf = dynamic_cast<engine::Dictionary*>(z->getBuffConf()->objectForKey(static_cast<long>(kGameObjectFuXing)));
        conf->setObject(engine::String::create(bad), "totalTime");
        // Zero, a negative time and text that is no number are all refused. A shield left on
        // without a timer would have nothing to end it, and the hero could not be hurt from then
        // on.
        EXPECT_EQ(z->AddItemBuff(kGameObjectFuXing), -1);
        EXPECT_FALSE(z->IsBuffExist(kScoreFactorShiledBuffId));
        EXPECT_TRUE(z->canHurt());
    }
}

TEST_F(BuffTest, NewBuffEndsTheOldOneAndTheOldTimerFindsNothing) {
    Zephyx* z = hero();
    seconds(1);
    z->setZephyxStateType(kZephyxStateFalling);
    z->AddItemBuff(kGameObjectYueLao);
    seconds(2);
    // The jump is stopped and the state set to falling, so the rising state checked below can only
    // come from the end of the attraction.
    z->getJumpNode()->stopAllActions();
    z->setZephyxStateType(kZephyxStateFalling);
    z->AddItemBuff(kGameObjectCaiShen);
    EXPECT_FALSE(z->IsBuffExist(kEsortCoinBuffId));
    EXPECT_EQ(z->getZephyxStateType(), kZephyxStateRasing);   // the attraction ends with a jump
    EXPECT_TRUE(z->IsBuffExist(kDoubleScoreBuffId));
    // The first buff began at 1 second and is due at 6; the second began at 3 and is due at 8.
    // This step reaches 6.1, the next one 7.9 and the last one 8.1.
    seconds(3.1f);   // the YueLao timer has fired
    EXPECT_TRUE(z->IsBuffExist(kDoubleScoreBuffId));
    seconds(1.8f);
    EXPECT_TRUE(z->IsBuffExist(kDoubleScoreBuffId));
    seconds(0.2f);
    EXPECT_FALSE(z->IsBuffExist(kDoubleScoreBuffId));
}

// Both pick-ups give the same buff id, so a timer that only asked whether its id is still on would
// end the later buff too early. In the third case another buff comes between them, and the first
// timer must still not match.
TEST_F(BuffTest, SameBuffAgainGetsItsFullTimeAndTheEarlierTimerEndsNothing) {
    struct Case {
        const char* name;
        std::vector<int> pickUps;   // kinds, 1 s apart; the last one's buff is checked
        int buffId;
        float lasts;                // its full time
    };
    const Case cases[] = {
        {"CaiShen twice", {kGameObjectCaiShen, kGameObjectCaiShen}, kDoubleScoreBuffId, 5},
        {"FuXing twice", {kGameObjectFuXing, kGameObjectFuXing}, kScoreFactorShiledBuffId, 5},
        {"garbage food twice", {kGameObjectGarbageFood, kGameObjectGarbageFood}, kBeSmallBuffId, 8},
        {"CaiShen, FuXing, CaiShen", {kGameObjectCaiShen, kGameObjectFuXing, kGameObjectCaiShen}, kDoubleScoreBuffId,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zephyx* z = hero();
        for (size_t i = 0; i < c.pickUps.size(); ++i) {
            if (i > 0) seconds(1);
            ASSERT_EQ(z->AddItemBuff(c.pickUps[i]), 0);
        }
        // For two pick-ups of 5 seconds, the timers are due at 5 and 6. The check falls at 5.9,
        // when the first has fired, and the next one at 6.1. With three pick-ups the last is due
        // at 7 and the checks fall at 6.9 and 7.1.
        seconds(c.lasts - 0.1f);   // every earlier timer has fired by now
        EXPECT_TRUE(z->IsBuffExist(c.buffId));
        seconds(0.2f);
        EXPECT_FALSE(z->IsBuffExist(c.buffId));
    }
}

TEST_F(BuffTest, ItemLevelLengthensOnlyItsOwnKind) {
    struct Case {
        int kind;
        float lasts;
    } cases[] = {{kGameObjectFuXing, 8}, {kGameObjectBigFuXing, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Zephyx* z = hero();
        // Level 3 adds 3 seconds to the 5 of this kind. The big one shares the buff id but keeps
        // its 5, so the bonus must be looked up by kind and not by buff.
        z->ModifyBuffTimeArgByItem("ItemFuXing", 3);
        z->AddItemBuff(c.kind);
        seconds(c.lasts - 0.1f);
        EXPECT_TRUE(z->IsBuffExist(kScoreFactorShiledBuffId));
        EXPECT_FALSE(z->canHurt());
        seconds(0.2f);
        EXPECT_FALSE(z->IsBuffExist(kScoreFactorShiledBuffId));
    }
}

// The attraction normally ends with a jump. In these two states the buff must go without one, or
// the hero would fly off while he is dead.
TEST_F(BuffTest, AttractionEndingDuringTheRevivePromptDoesNotRelaunch) {
    for (ZephyxStateType state : {kZephyxStateDeath, kZephyxStateGameOver}) {
        Zephyx* z = hero();
        z->AddItemBuff(kGameObjectYueLao);
        // His jump is stopped before the state is set, so no running motion can change the state
        // while the timer runs out.
        z->getJumpNode()->stopAllActions();
        z->setZephyxStateType(state);
        seconds(5.1f);
        EXPECT_FALSE(z->IsBuffExist(kEsortCoinBuffId));
        EXPECT_EQ(z->getZephyxStateType(), state);
    }
}

TEST_F(BuffTest, ShrinkHalvesTheSpriteAndTheBoxForEightSeconds) {
    // The box is taken from the sprite here, so the short configuration is not used.
    Zephyx* z = startHero();   // the shipped hero, with his sprite
    ASSERT_TRUE(z->getZephyxNode() && z->getZephyxNode()->getZephyxSprite());
    const float width = z->getBoundingBox().size.width;
    z->AddItemBuff(kGameObjectGarbageFood);
    engine::Sprite* sprite = z->getZephyxNode()->getZephyxSprite();
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(z->getBoundingBox().size.width, width / 2);
    seconds(7.9f);   // the launch, jumps and their timelines (which set the scale) ran meanwhile
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);
    // The horizontal scale can be negative when the picture is mirrored, so only its size is
    // compared.
    EXPECT_FLOAT_EQ(std::fabs(sprite->getScaleX()), 0.5f);
    // By now he may tumble (a turned picture has a wider box), but the shrunk box stays
    // narrower than the upright hero's at full size (a turned full-size one is wider).
    EXPECT_LT(z->getBoundingBox().size.width, width);
    seconds(0.2f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(std::fabs(sprite->getScaleX()), 1.0f);
}

TEST_F(BuffTest, YueLaoMaskShowsWhileTheAttractionLasts) {
    Zephyx* z = startHero();
    ASSERT_NE(z->getYueLaoMask(), nullptr);
    z->AddItemBuff(kGameObjectYueLao);
    EXPECT_TRUE(z->getYueLaoMask()->isVisible());
    // Another buff replaces the attraction, and the mask must go at that moment: no frame runs
    // before the check.
    z->AddItemBuff(kGameObjectRedBomb);
    EXPECT_FALSE(z->getYueLaoMask()->isVisible());
}

// The shield mask shows exactly while something shields him: the launch or a shield buff.
TEST_F(BuffTest, ShieldMaskFollowsTheProtection) {
    Zephyx* z = startHero();   // shipped launch: 2 s
    ASSERT_NE(z->getShieldMask(), nullptr);
    EXPECT_FALSE(shieldShown());
    // The assertion stops the test if the launch does not begin, since the checks after it would
    // say nothing.
    ASSERT_GE(framesUntil(kZephyxStateBegin), 0);
    EXPECT_TRUE(shieldShown());
    EXPECT_FALSE(z->canHurt());
    ASSERT_GE(framesUntil(kZephyxStateRasing), 0);
    EXPECT_FALSE(shieldShown());
    z->AddItemBuff(kGameObjectFuXing);
    EXPECT_TRUE(shieldShown());
    seconds(5.1f);
    EXPECT_FALSE(shieldShown());
}

TEST_F(BuffTest, ShieldBuffKeepsItsMaskPastTheLaunch) {
    // The item is added before the hero starts, so the launch finds it and turns it into a buff.
    ZephyxDataMgr::instance()->addGuideItem(kGuideItemBigFuXing);
    Zephyx* z = startHero();
    ASSERT_GE(framesUntil(kZephyxStateBegin), 0);
    EXPECT_TRUE(z->IsBuffExist(kScoreFactorShiledBuffId));
    ASSERT_GE(framesUntil(kZephyxStateRasing), 0);   // 2 s launch, 5 s shield
    // The launch ends after 2 seconds, but the shield has about 3 left, so the end of the launch
    // may hide the mask only when no shield buff is on. The next 3.1 seconds bring the total to
    // 5.1.
    EXPECT_TRUE(shieldShown());
    seconds(3.1f);
    EXPECT_FALSE(z->IsBuffExist(kScoreFactorShiledBuffId));
    EXPECT_FALSE(shieldShown());
}

TEST_F(BuffTest, LaunchCutShortHidesItsShield) {
    Zephyx* z = startHero();
    ASSERT_GE(framesUntil(kZephyxStateBegin), 0);
    seconds(0.5f);
    // The next action is named before the state change; half a second into a launch of 2 seconds,
    // the normal end of the launch has not come to hide the mask.
    z->setNextActionName("actionLogoBoost");
    z->stateNormalToInvincible();
    EXPECT_FALSE(shieldShown());
}

TEST_F(BuffTest, JetGuideItemMakesTheLaunchAndIsUsedUp) {
    ZephyxDataMgr::instance()->addGuideItem(kGuideItemJet);
    Zephyx* z = startHero();
    // The distance is read before the launch begins, while the jet has not yet replaced the
    // arguments.
    const float normalDistance = z->getActionArgs("actionInitBoost", "totalDistance");
    ASSERT_GE(framesUntil(kZephyxStateBegin), 0);
    EXPECT_TRUE(z->IsBuffExist(KinitJetBuffId));
    EXPECT_FLOAT_EQ(z->getActionArgs("actionInitBoost", "totalDistance"), 5000);
    EXPECT_FLOAT_EQ(z->getActionArgs("actionInitBoost", "particleTime"), 4);
    EXPECT_EQ(z->getActionArgsStr("actionInitBoost", "animateName")->getString(), "jet");
    EXPECT_FALSE(ZephyxDataMgr::instance()->isGuideItemExist(kGuideItemJet));
    const int launchFrames = framesUntil(kZephyxStateRasing, 1000);
    // Five seconds are 300 frames, and 3 frames either way are allowed.
    EXPECT_NEAR(launchFrames / 60.0, 5, 3.0 / 60);
    EXPECT_FALSE(z->IsBuffExist(KinitJetBuffId));   // its 5 s are over: normal launches again
    EXPECT_FLOAT_EQ(z->getActionArgs("actionInitBoost", "totalDistance"), normalDistance);
}

TEST_F(BuffTest, LaterGuideItemEndsTheJetBeforeTheLaunch) {
    ZephyxDataMgr::instance()->addGuideItem(kGuideItemJet);
    ZephyxDataMgr::instance()->addGuideItem(kGuideItemBigFuXing);
    Zephyx* z = startHero();
    const float normalDistance = z->getActionArgs("actionInitBoost", "totalDistance");
    ASSERT_GE(framesUntil(kZephyxStateBegin), 0);
    // Only one buff can be on, so the second item ends the jet, and ending the jet restores the
    // launch arguments. Both items are used up, although only the later one has an effect.
    EXPECT_FALSE(z->IsBuffExist(KinitJetBuffId));
    EXPECT_TRUE(z->IsBuffExist(kScoreFactorShiledBuffId));
    EXPECT_FLOAT_EQ(z->getActionArgs("actionInitBoost", "totalDistance"), normalDistance);
    EXPECT_FALSE(ZephyxDataMgr::instance()->isGuideItemExist(kGuideItemJet));
    EXPECT_FALSE(ZephyxDataMgr::instance()->isGuideItemExist(kGuideItemBigFuXing));
}

TEST_F(BuffTest, GuideItemTypes) {
    Zephyx* z = hero();
    struct Case {
        // Types 1 to 3 are valid; 0 and 4 are the values just outside and return -1. A buffId of 0
        // means that no buff is checked.
        int type, result, buffId;
    } cases[] = {{0, -1, 0}, {4, -1, 0}, {1, 0, KinitJetBuffId}, {2, 0, kScoreFactorShiledBuffId},
                 {3, 0, kDoubleScoreBuffId}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(z->procOneGuideItem(c.type), c.result);
        if (c.buffId) { EXPECT_TRUE(z->IsBuffExist(c.buffId)); }
    }
}

TEST_F(BuffTest, RunLeftWithABuffPendingFreesTheHero) {
    Zephyx* z = hero();
    z->AddItemBuff(kGameObjectUmbrella);   // a 10 s timer hangs on him
    seconds(1);
    // The address serves only as a key for the observer lookups and is not followed after the hero
    // is gone.
    void* key = z;
    // This check gives the later ones their meaning: if the key did not match a registered
    // observer now, finding none at the end would prove nothing.
    ASSERT_TRUE(engine::NotificationCenter::getInstance()->hasObserver(key, "EventSetitemLevel"));
    hero_.reset();
    // With 9 of the 10 seconds still to run, the pending timer must not keep the hero alive once
    // the test's reference and the scene are both gone.
    engine::Director::getInstance()->reset();   // the run's scene goes away
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(key, "EventSetitemLevel"));
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(key, "EventAddActionArgs"));
}

}  // namespace

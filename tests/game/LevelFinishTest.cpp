// The level-finish screen: pushed over a suspended run with a greyed upright picture of
// it, continue loads the new level and brings the run back; stray notices load nothing;
// a screen that cannot be made leaves the run going at the new level.
#include "WorldFixture.h"

#include <cstdint>
#include <cstdlib>

#include "ResourceMirror.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Number.h"
#include "engine/platform/Image.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ColorLayer.h"
#include "world/LevelFinishScene.h"
#include "world/LevelFinishLayer.h"

using namespace worldtest;
using herotest::logged;
using herotest::clearLog;

namespace {

// The two notices make a round trip: the screen posts the first when continue is pressed and the
// run's layer answers it, then the second reports the loaded level and the screen's layer closes
// on it.
const char* const kLoadNewLevel = "LoadNewLevelNotify";
const char* const kNewLevelLoaded = "NewLevelLoadedNotify";

// Adds an open headless platform to the world fixture, since these tests draw real frames and read
// pixels back. The helpers force a level-up, find the screen and count loaded segments, so a test
// need not play a whole level first.
class LevelFinishTest : public WorldTest {
protected:
    void SetUp() override {
        engine::PlatformConfig config;
        config.headless = true;
        // The platform has to be open before the base SetUp builds the world. A failed ASSERT here
        // leaves SetUp at once and the test body is skipped, but TearDown still runs.
        ASSERT_TRUE(engine::Platform::getInstance()->open(config));
        WorldTest::SetUp();
        // The fixture listens beside the screen, so loadedNotices_ counts what was posted whether
        // or not a screen heard it. The lambda holds this, and the notification center outlives
        // the fixture, so TearDown must remove the observer.
        engine::NotificationCenter::getInstance()->addObserver(this, kNewLevelLoaded,
                                                               [this](engine::Ref*) { ++loadedNotices_; });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        WorldTest::TearDown();
        engine::Platform::getInstance()->close();
        // The director is a singleton shared with later tests, so the frame size goes back to 480
        // by 800.
        engine::Director::getInstance()->setFrameSize(engine::Size(480, 800));
    }

    // Logic only: frames before the screen need no drawing.
    void climb(int frames) {
        engine::Director::getInstance()->setDrawingEnabled(false);
        runFrames(frames);
        engine::Director::getInstance()->setDrawingEnabled(true);
    }
    // The first picture of level 2 across the top edge, and the scroll step's level rule.
    void levelUp() {
        // Every picture is first moved far below the screen, so that only the one placed at y 100
        // can meet the level rule. Its user data holds the picture's index: with three pictures to
        // a level, 0 to 2 belong to level 1 and 3 is the first of level 2.
        engine::Array* pictures = layer_->getBackgrounds();
        for (size_t i = 0; i < pictures->count(); ++i) {
            auto* p = static_cast<engine::Node*>(pictures->objectAtIndex(i));
            p->setPositionY(-9000);
        }
        auto* first = static_cast<engine::Node*>(pictures->objectAtIndex(0));
        first->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(3)));
        first->setPositionY(100);
        layer_->checkLevelUp();
        // A frame of zero length lets the director bring in the pushed scene without moving
        // anything on, so screen() finds it right after this call.
        engine::Director::getInstance()->drawScene(0);
    }
    // Null while any other kind of scene is running, so the tests also use it to ask whether the
    // screen is up.
    LevelFinishScene* screen() const {
        return dynamic_cast<LevelFinishScene*>(engine::Director::getInstance()->getRunningScene());
    }
    // Counts the filled cache slots of one level: 5 once it is loaded, 0 when it was not loaded
    // yet or its row was freed.
    int cachedSegments(int level) const {
        int n = 0;
        for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i) n += layer_->getCachedForeground(level, i) != nullptr;
        return n;
    }
    bool observed(void* who, const char* name) const {
        return engine::NotificationCenter::getInstance()->hasObserver(who, name);
    }
    // Saves a freshly drawn frame and reads the file back, so the checks see what was really
    // rendered. Failures use EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    engine::Image shoot(const std::string& name) {
        engine::Director::getInstance()->drawScene(0);
        const std::string path = files_.file(name);
        // With the environment variable set, a second copy goes to that directory for looking at
        // by eye. Its result is not checked, so a bad directory does not fail the test.
        if (const char* keep = std::getenv("ZEPHYX_KEEP_SHOTS")) engine::Director::getInstance()->saveScreenshot(std::string(keep) + "/" + name);
        EXPECT_TRUE(engine::Director::getInstance()->saveScreenshot(path));
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(path));
        return image;
    }
    // Pixels are packed with red in the highest byte, then green, then blue; the lowest byte is
    // ignored. 0xA60000FF reads as 166, 0, 0, and each channel may be off by 3 for rounding.
    static void expectRgb(uint32_t pixel, int r, int g, int b, const char* where) {
        EXPECT_NEAR(static_cast<int>(pixel >> 24), r, 3) << where;
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 255), g, 3) << where;
        EXPECT_NEAR(static_cast<int>((pixel >> 8) & 255), b, 3) << where;
    }

    int loadedNotices_ = 0;
    testsupport::TempDir files_;
};

TEST_F(LevelFinishTest, ALevelUpSuspendsTheRunUnderTheScreenTaggedThree) {
    ASSERT_NE(startRun(), nullptr);
    climb(240);   // launched and climbing
    levelUp();
    LevelFinishScene* scene = screen();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getTag(), 3);
    // Two scenes on the stack show that the run is still there beneath the screen and was not
    // replaced.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
    ASSERT_NE(scene->getLayer(), nullptr);
    EXPECT_EQ(scene->getLayer()->getNewLevel(), 2);
    engine::Node* label = scene->getLayer()->getChildByTag(LevelFinishLayer::kLevelLabelTag);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getDumpText(), "LEVEL 2");
    EXPECT_EQ(layer_->getCurLevel(), 2);
    EXPECT_TRUE(layer_->isLevelFinishPending());
    EXPECT_TRUE(observed(layer_, kLoadNewLevel));
    EXPECT_EQ(cachedSegments(2), 0) << "the new level loads on continue, not before";

    // Nothing of the run moves while the screen is up.
    Zephyx* hero = layer_->getZephyx();
    // Position, scroll count and score are taken before 120 frames pass, two seconds at 60 a
    // second, and must come out unchanged. The last check also shows that the screen does not
    // close by itself.
    const engine::Vec2 heroAt = hero->getPosition();
    const unsigned long scrolls = layer_->getScrollFrames();
    const int score = hero->getScore();
    runFrames(120);
    EXPECT_EQ(hero->getPosition(), heroAt);
    EXPECT_EQ(layer_->getScrollFrames(), scrolls);
    EXPECT_EQ(hero->getScore(), score);
    EXPECT_EQ(screen(), scene);
}

TEST_F(LevelFinishTest, TheStillPictureIsTheRunGreyedAndUpright) {
    ASSERT_NE(startRun(), nullptr);
    // Marks that tell top from bottom: red along the top edge, blue along the bottom.
    layer_->addChild(engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), 480, 40), 5000);
    // The bar just added is the last child, having the highest order. With y running upwards on a
    // screen 800 high, 760 puts its 40 points along the top edge; the blue bar stays at the
    // origin, along the bottom.
    engine::ColorLayer* top = static_cast<engine::ColorLayer*>(layer_->getChildren().back());
    top->setPosition(engine::Vec2(0, 760));
    layer_->addChild(engine::ColorLayer::create(engine::Color4B(0, 0, 255, 255), 480, 40), 5000);
    levelUp();
    ASSERT_NE(screen(), nullptr);
    engine::Node* still = screen()->getLayer()->getChildByTag(LevelFinishLayer::kSnapshotTag);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getZOrder(), -2);
    EXPECT_EQ(still->getPosition(), engine::Vec2(240, 400));
    EXPECT_FLOAT_EQ(still->getScale(), 1);
    // The grey tint multiplies each channel by 166/255, so pure red 255 turns into 166 and the
    // zero channels stay zero. The pixel checks below expect these values.
    EXPECT_EQ(still->getColor().r, 166);
    EXPECT_EQ(still->getColor().g, 166);
    EXPECT_EQ(still->getColor().b, 166);

    engine::Image shot = shoot("levelfinish.png");   // (0,0) is the top-left pixel
    // Image rows count downwards: row 20 is y 780 in the scene, inside the red bar, and row 780 is
    // y 20, inside the blue one. A picture drawn upside down would swap the two colours.
    expectRgb(shot.pixelAt(240, 20), 166, 0, 0, "top edge");
    expectRgb(shot.pixelAt(20, 780), 0, 0, 166, "bottom edge");
}

// The level-up step only asks for the still: the run is drawn into it with the first frame
// drawn under the screen, and not at all when "continue" comes before any frame is drawn.
TEST_F(LevelFinishTest, TheStillIsDrawnWithTheFirstFrameShownNotInTheLevelUpStep) {
    engine::Director* director = engine::Director::getInstance();
    for (bool drawnFirst : {true, false}) {
        ASSERT_NE(startRun(), nullptr);
        // Drawing is off during the level-up because levelUp() ends in drawScene, which would
        // otherwise draw the still before the request could be seen waiting.
        director->setDrawingEnabled(false);
        levelUp();
        ASSERT_NE(screen(), nullptr);
        EXPECT_TRUE(director->hasDrawBeforeNextFrame(layer_)) << drawnFirst;
        director->setDrawingEnabled(true);
        if (drawnFirst) {
            director->drawScene(0);
            EXPECT_FALSE(director->hasDrawBeforeNextFrame(layer_));
        }
        screen()->getLayer()->onContinuePressed(nullptr);
        // In the second round no frame has used up the request, so this shows that continuing
        // withdraws it. In the first round it was already gone.
        EXPECT_FALSE(director->hasDrawBeforeNextFrame(layer_)) << drawnFirst;
        director->drawScene(0);
    }
}

TEST_F(LevelFinishTest, ContinueLoadsTheNewLevelAndBringsTheRunBack) {
    ASSERT_NE(startRun(), nullptr);
    climb(240);
    levelUp();
    ASSERT_NE(screen(), nullptr);
    LevelFinishLayer* screenLayer = screen()->getLayer();
    Zephyx* hero = layer_->getZephyx();
    const engine::Vec2 heroAt = hero->getPosition();
    const int score = hero->getScore();

    // The whole exchange happens inside this call: the press posts the load notice, the run's
    // layer loads the segments and posts the loaded notice, and the screen hears it. That is why
    // the checks below need no frame in between.
    screenLayer->onContinuePressed(nullptr);
    EXPECT_TRUE(logged("enter LevelFinishLayer::onContinuePressed"));
    EXPECT_TRUE(logged("in GameLayer::loadNewLevelForegrounds"));
    EXPECT_TRUE(logged("in LevelFinishLayer::newLevelLoaded"));
    EXPECT_EQ(cachedSegments(2), 5);
    EXPECT_EQ(loadedNotices_, 1);
    EXPECT_FALSE(layer_->isLevelFinishPending());
    EXPECT_FALSE(observed(layer_, kLoadNewLevel));

    // The stack change shows with the next frame. Its length is zero, so the hero must be exactly
    // where he was when the screen came up.
    engine::Director::getInstance()->drawScene(0);
    engine::Scene* back = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(dynamic_cast<GameScene*>(back), nullptr);
    EXPECT_EQ(back->getTag(), 1);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_EQ(hero->getPosition(), heroAt);
    EXPECT_EQ(hero->getScore(), score);
    // The closed screen no longer listens.
    runFrames(2);
    EXPECT_FALSE(observed(screenLayer, kNewLevelLoaded));
    // The run goes on.
    const unsigned long scrolls = layer_->getScrollFrames();
    runFrames(60);
    // Either sign of life will do, as the hero can move without the world scrolling. If the count
    // stays at 50 but he has moved, 50 + 1 is still above 50.
    EXPECT_GT(layer_->getScrollFrames() + (hero->getPosition() != heroAt ? 1 : 0), scrolls);
}

TEST_F(LevelFinishTest, AStrayLoadNoticeLoadsNothing) {
    struct Case {
        const char* name;
        bool levelUpFirst;
        bool continueFirst;
    };
    const Case cases[] = {
        {"before any level-up", false, false},
        {"after the level was loaded", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(startRun(), nullptr);
        loadedNotices_ = 0;
        if (c.levelUpFirst) levelUp();
        if (c.continueFirst) {
            ASSERT_NE(screen(), nullptr);
            screen()->getLayer()->onContinuePressed(nullptr);
            engine::Director::getInstance()->drawScene(0);
        }
        // Baselines rather than fixed numbers, because the rounds differ: after a continue, level
        // 2 already has its 5 segments and one notice was counted, and neither may grow.
        const int before = cachedSegments(2), notices = loadedNotices_;
        engine::RefPtr<engine::Integer> two = engine::Integer::create(2);
        engine::NotificationCenter::getInstance()->postNotification(kLoadNewLevel, two.get());
        // After a continue the layer no longer listens, so the posted notice alone would not prove
        // much. The direct call reaches the method's own check for a pending level.
        layer_->loadNewLevelForegrounds(two.get());   // even called directly
        EXPECT_EQ(cachedSegments(2), before);
        EXPECT_EQ(loadedNotices_, notices);
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    }
}

TEST_F(LevelFinishTest, ANoticeNamingNoLevelOrAnotherLoadsThePendingLevel) {
    // Rounds: another level, a payload that is no integer, no payload at all.
    for (int round = 0; round < 3; ++round) {
        ASSERT_NE(startRun(), nullptr);
        levelUp();
        ASSERT_NE(screen(), nullptr);
        // Stays null in the last round. The 7 in the first round must not win over the pending
        // level 2, and a Float must be accepted without being read as an Integer.
        engine::RefPtr<engine::Ref> payload;
        if (round == 0) payload = engine::Integer::create(7);
        if (round == 1) payload = engine::Float::create(2.0f);
        SCOPED_TRACE(round);
        engine::NotificationCenter::getInstance()->postNotification(kLoadNewLevel, payload.get());
        EXPECT_EQ(cachedSegments(2), 5);
        EXPECT_EQ(cachedSegments(7), 0);
        engine::Director::getInstance()->drawScene(0);
        EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    }
}

TEST_F(LevelFinishTest, WithoutItsSceneFileTheRunGoesOnAtTheNewLevel) {
    testsupport::TempDir root;
    // Copies the resources without the screen's scene file, so creating the screen fails while the
    // rest of the game loads normally. The new root has to be in use before the run starts.
    testsupport::mirrorResources(ZEPHYX_TEST_RESOURCES, root.path(), {"ccb/ui-levelfinish.ccbi"});
    useResources(root.path());
    ASSERT_NE(startRun(), nullptr);
    levelUp();
    EXPECT_TRUE(logged("levelFinishScene is NULL"));
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(layer_->getCurLevel(), 2);
    // With no screen there is no continue to wait for, so the level's segments are loaded within
    // the level-up itself and nothing is left pending.
    EXPECT_EQ(cachedSegments(2), 5);
    EXPECT_FALSE(layer_->isLevelFinishPending());
    EXPECT_FALSE(observed(layer_, kLoadNewLevel));
    runFrames(30);
}

TEST_F(LevelFinishTest, TheScreenClosesOnlyWhenOnTopAndReportsAnotherLevel) {
    struct Case {
        const char* name;
        bool pushed;
        int loadedLevel;
        bool mismatchReported;
        size_t scenesAfter;
    };
    // A different level is only reported and the screen still closes, taking the stack from 2
    // scenes to 1. A screen that was never pushed must not pop the plain root scene, so 1 remains
    // there too.
    const Case cases[] = {
        {"on top, same level", true, 4, false, 1},
        {"on top, another level", true, 5, true, 1},
        {"not shown", false, 4, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->runWithScene(engine::Scene::create());
        director->drawScene(0);
        // The log is searched for messages below, so those of the previous round must go first.
        clearLog();
        // The reference keeps the screen alive and listening in the round where it is never
        // pushed, and through the pop in the others.
        engine::RefPtr<LevelFinishScene> scene = LevelFinishScene::create();
        ASSERT_NE(scene.get(), nullptr);
        scene->getLayer()->setNewLevel(4);
        if (c.pushed) director->pushScene(scene.get());
        director->drawScene(0);
        engine::RefPtr<engine::Integer> level = engine::Integer::create(c.loadedLevel);
        engine::NotificationCenter::getInstance()->postNotification(kNewLevelLoaded, level.get());
        director->drawScene(0);
        EXPECT_EQ(director->getSceneCount(), c.scenesAfter);
        EXPECT_EQ(logged("the loaded level is not the level finished"), c.mismatchReported);
        EXPECT_EQ(logged("is not on top"), !c.pushed);
    }
}

// A long climb through the scroll step alone, continue pressed at every screen: each level
// begins three pictures (192000 points) after the one before, loads its own five segments
// and stacks its index 1 next, frees the row of the level before last, and after the tenth
// the pictures start again without raising the level.
TEST_F(LevelFinishTest, EveryLevelToTheTenthComesThreePicturesLaterWithItsOwnSegments) {
    ASSERT_NE(startRun(), nullptr);
    engine::Director* director = engine::Director::getInstance();
    director->setDrawingEnabled(false);
    const float step = 40;
    double climbed = 0;
    int expected = 2;
    engine::Ref* topBeforeLevelUp = nullptr;   // until the new level's first segment goes up
    int firstOfLevel = 0;
    // Level 10 begins at 128000 + 8 * 192000 = 1664000, and an eleventh would come at 1856000.
    // Climbing on to 1900000 passes that point and shows that none does.
    while (climbed < 1900000) {
        layer_->backgroupMove(step);
        climbed += step;
        engine::Ref* top = layer_->getForegrounds()->lastObject();
        // A changed last foreground means that a segment was stacked since the level-up. The first
        // one must belong to the new level and be its index 1, not 0.
        if (topBeforeLevelUp && top != topBeforeLevelUp) {
            SCOPED_TRACE(testing::Message() << "first segment of level " << firstOfLevel);
            auto* first = dynamic_cast<ForeGroupLayer*>(top);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->getLevel(), firstOfLevel);
            EXPECT_EQ(first, layer_->getCachedForeground(firstOfLevel, 1));
            topBeforeLevelUp = nullptr;
        }
        if (!layer_->isLevelFinishPending()) continue;
        SCOPED_TRACE(testing::Message() << "level " << expected);
        ASSERT_LE(expected, 10) << "a level above the tenth at " << climbed;
        EXPECT_EQ(layer_->getCurLevel(), expected);
        // Level 2 comes at 128000, level 3 at 320000, and so on. The climb advances in steps of
        // 40, so a level-up may be noticed up to one step away.
        EXPECT_NEAR(climbed, 128000.0 + 192000.0 * (expected - 2), step);
        director->drawScene(0);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->getLayer()->getNewLevel(), expected);
        // At level 3 the row of level 1 must be empty. Level 2 is left out, as there is no level 0
        // to free.
        if (expected >= 3) { EXPECT_EQ(cachedSegments(expected - 2), 0); }
        screen()->getLayer()->onContinuePressed(nullptr);
        director->drawScene(0);
        ASSERT_NE(dynamic_cast<GameScene*>(director->getRunningScene()), nullptr);
        EXPECT_EQ(cachedSegments(expected), 5);
        EXPECT_EQ(topBeforeLevelUp, nullptr) << "the last level's first segment never went up";
        // Taken after the load, so that only a segment stacked by later scroll steps counts as a
        // change. It must be cleared again before the next level-up.
        topBeforeLevelUp = layer_->getForegrounds()->lastObject();
        firstOfLevel = expected;
        ++expected;
    }
    // Nine screens, for levels 2 to 10, take the counter from 2 to 11.
    EXPECT_EQ(expected, 11);
    EXPECT_EQ(layer_->getCurLevel(), 10);
    // The pictures started again after the thirtieth.
    EXPECT_LT(userIndex(static_cast<engine::Node*>(layer_->getBackgrounds()->lastObject())), 29);
    director->setDrawingEnabled(true);
}

}  // namespace

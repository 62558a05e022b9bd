// The scenery of a run: the background and decoration columns, their scroll speeds and
// recycling, the decorations of each picture, and the level-up rule read off the pictures.
#include "WorldFixture.h"

#include "config/RunStartLevel.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PictureDecoder.h"

#include <cstring>

using namespace worldtest;

namespace {

class WorldSceneryTest : public WorldTest {
protected:
    engine::Node* picture(size_t i) const {
        return static_cast<engine::Node*>(layer_->getBackgrounds()->objectAtIndex(i));
    }
    engine::Node* deco(size_t i) const {
        return static_cast<engine::Node*>(layer_->getDecoLayers()->objectAtIndex(i));
    }
    // Only picture 0 near the top edge, with the given index and y; the others far away.
    void onlyPicture(int index, float y) {
        for (size_t i = 0; i < layer_->getBackgrounds()->count(); ++i) picture(i)->setPositionY(-9000);
        picture(0)->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(index)));
        picture(0)->setPositionY(y);
    }
};

TEST_F(WorldSceneryTest, ARunStartsWithThreeOverlappingPicturesAndThreeDecorationLayers) {
    ASSERT_NE(startRun(), nullptr);
    ASSERT_EQ(layer_->getBackgrounds()->count(), 3u);
    ASSERT_EQ(layer_->getDecoLayers()->count(), 3u);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(userIndex(picture(n)), n);
        EXPECT_EQ(picture(n)->getZOrder(), -n);
        EXPECT_EQ(deco(n)->getZOrder(), 1 - n);
        EXPECT_FLOAT_EQ(picture(n)->getPositionY(), -224 + 800 * n);
        EXPECT_FLOAT_EQ(deco(n)->getPositionY(), 2000 * n);
        EXPECT_FLOAT_EQ(deco(n)->getScale(), 1);
        EXPECT_EQ(picture(n)->getContentSize(), engine::Size(480, 1024));
    }
}

TEST_F(WorldSceneryTest, SixtyFourThousandPointsOfClimbMoveTheColumnsAtTheirSpeeds) {
    ASSERT_NE(startRun(), nullptr);
    const float p = picture(1)->getPositionY(), d = deco(1)->getPositionY(), s = active(0)->getPositionY();
    for (int i = 0; i < 64; ++i) layer_->moveBackGroundLayers(1000);
    EXPECT_NEAR(picture(1)->getPositionY(), p - 800, 0.01);
    EXPECT_NEAR(deco(1)->getPositionY(), d - 2000, 0.01);
    EXPECT_NEAR(active(0)->getPositionY(), s - 64000, 0.01);
}

TEST_F(WorldSceneryTest, TheFirstPictureAcrossTheTopEdgeGivesTheLevel) {
    struct Case { int index; float y; int level; };
    const Case cases[] = {
        {2, 100, 1}, {3, 100, 2}, {5, 799, 2}, {6, 0, 3}, {29, 500, 10},
        {3, 800, 1},           // bottom exactly at the edge: not across it
        {3, 800 - 1024, 1},    // top exactly at the edge: not across it either
        {3, 800 - 1023, 2},
    };
    for (const Case& c : cases) {
        ASSERT_NE(startRun(), nullptr);
        onlyPicture(c.index, c.y);
        layer_->checkLevelUp();
        EXPECT_EQ(layer_->getCurLevel(), c.level) << "picture " << c.index << " at " << c.y;
    }
}

TEST_F(WorldSceneryTest, TheLevelNeverGoesDown) {
    ASSERT_NE(startRun(4), nullptr);
    onlyPicture(3, 100);
    layer_->checkLevelUp();
    EXPECT_EQ(layer_->getCurLevel(), 4);
}

TEST_F(WorldSceneryTest, RecyclingMovesTheLowestPictureAndLayerToTheTop) {
    ASSERT_NE(startRun(), nullptr);
    engine::RefPtr<engine::Node> lowest = picture(0), lowestDeco = deco(0);
    const float topY = picture(2)->getPositionY(), topDecoY = deco(2)->getPositionY();
    // Not yet: the lowest picture must be half a window plus its height below the bottom.
    lowest->setPositionY(-(400 + 1024) + 1);
    layer_->checkRecycleBackground();
    EXPECT_EQ(picture(0), lowest.get());
    lowest->setPositionY(-(400 + 1024));
    layer_->checkRecycleBackground();
    ASSERT_EQ(layer_->getBackgrounds()->count(), 3u);
    ASSERT_EQ(layer_->getDecoLayers()->count(), 3u);
    EXPECT_EQ(lowest->getParent(), nullptr);
    EXPECT_EQ(lowestDeco->getParent(), nullptr);
    EXPECT_EQ(userIndex(picture(2)), 3);
    EXPECT_FLOAT_EQ(picture(2)->getPositionY(), topY + 800);
    EXPECT_FLOAT_EQ(deco(2)->getPositionY(), topDecoY + 2000);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(picture(n)->getZOrder(), -n);
        EXPECT_EQ(deco(n)->getZOrder(), 1 - n);
    }
}

TEST_F(WorldSceneryTest, AfterPictureTwentyNineComesPictureZeroAndTheLevelStays) {
    ASSERT_NE(startRun(), nullptr);
    picture(2)->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(29)));
    layer_->loadNextBackground();
    EXPECT_EQ(userIndex(picture(2)), 0);
    onlyPicture(0, 100);
    layer_->checkLevelUp();
    EXPECT_EQ(layer_->getCurLevel(), 1);
}

TEST_F(WorldSceneryTest, DecorationsStartHigherInRowZeroAndStandFourHundredSixtyApart) {
    ASSERT_NE(startRun(), nullptr);
    struct Case { int index; float firstY; };
    const Case cases[] = {{0, 460}, {1, 0}, {2, 0}, {7, 0}, {8, 460}, {29, 460}};
    for (const Case& c : cases) {
        engine::Layer* layer = engine::Layer::create();
        fillDecorations(layer, c.index);
        ASSERT_GT(layer->getChildrenCount(), 0u) << c.index;
        float y = c.firstY;
        for (engine::Node* child : layer->getChildren()) {
            EXPECT_FLOAT_EQ(child->getPositionY(), y) << c.index;
            EXPECT_FLOAT_EQ(child->getPositionX(), 0);
            EXPECT_LT(child->getPositionY() + 460, 2000);
            y += 460 + child->getContentSize().height;
        }
        EXPECT_GE(y + 460, 2000) << "the layer is filled up to its top";
    }
}

// The scenery read ahead for the picture above the top one is let go with the run: nobody
// asks for it afterwards, and it waited decoded among the pictures read ahead.
TEST_F(WorldSceneryTest, TheSceneryReadAheadGoesWithTheRun) {
    ASSERT_NE(startRun(), nullptr);
    const auto* top = static_cast<engine::Node*>(layer_->getBackgrounds()->lastObject());
    const int next = static_cast<int>(reinterpret_cast<intptr_t>(top->getUserData())) + 1;
    std::vector<std::string> waiting;
    for (const std::string& file : GameLayer::sceneryFiles(next)) {
        const std::string full = engine::FileUtils::getInstance()->findFullPath(file);
        if (engine::PictureDecoder::getInstance()->isPending(full)) waiting.push_back(full);
    }
    ASSERT_FALSE(waiting.empty()) << "picture " << next << " is read ahead while the run plays";
    engine::Director::getInstance()->replaceScene(engine::Scene::create());   // the run ends
    layer_ = nullptr;
    runFrames(3);
    for (const std::string& full : waiting) EXPECT_FALSE(engine::PictureDecoder::getInstance()->isPending(full)) << full;
}

TEST_F(WorldSceneryTest, FogAndLightCurtainsAreBlendedOntoTheScene) {
    ASSERT_NE(startRun(), nullptr);
    int blended = 0, normal = 0;
    for (int round = 0; round < 20; ++round) {
        engine::Layer* layer = engine::Layer::create();
        fillDecorations(layer, 2);   // row 2: fog, light curtains and a balloon
        for (engine::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            ASSERT_NE(sprite, nullptr);
            if (sprite->getBlendMode() == engine::BlendMode::Multiply) ++blended;
            else ++normal;
        }
    }
    EXPECT_GT(blended, 0);
    EXPECT_GT(normal, 0);   // the balloon keeps the normal blend
    engine::Layer* poles = engine::Layer::create();
    fillDecorations(poles, 0);
    for (engine::Node* child : poles->getChildren())
        EXPECT_EQ(static_cast<engine::Sprite*>(child)->getBlendMode(), engine::BlendMode::Normal);
}

}  // namespace

namespace {

class WorldSceneryClimbTest : public WorldTest {
protected:
    void TearDown() override {
        RunStartLevel::set(0);
        WorldTest::TearDown();
    }
    int userIndex(size_t i) const {
        auto* n = static_cast<engine::Node*>(layer_->getBackgrounds()->objectAtIndex(i));
        return static_cast<int>(reinterpret_cast<intptr_t>(n->getUserData()));
    }
    // Climbs in small steps, recycling pictures, until the level changes or `limit` is climbed.
    double climbToNextLevel(double limit) {
        const int level = layer_->getCurLevel();
        double climb = 0;
        while (layer_->getCurLevel() == level && climb < limit) {
            layer_->moveBackGroundLayers(10);
            climb += 10;
            layer_->checkLevelUp();
            layer_->checkRecycleBackground();
        }
        return climb;
    }
};

// A run started at a chosen level shows the scenery of the moment a climbing run reaches
// it, plays that level's segments and reaches the next level after a whole level's climb;
// the save's player level is not what decides then, and nothing of it is saved.
TEST_F(WorldSceneryClimbTest, ARunStartedAtALevelClimbsItAsARunThatReachedIt) {
    const struct {
        int level, firstPicture;
    } cases[] = {{2, 2}, {4, 8}, {9, 23}};
    for (const auto& c : cases) {
        ASSERT_TRUE(RunStartLevel::set(c.level));
        ASSERT_NE(startRun(), nullptr);
        EXPECT_EQ(layer_->getCurLevel(), c.level);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(userIndex(i), c.firstPicture + static_cast<int>(i)) << c.level;
        EXPECT_NE(indexOf(active(0)), -1) << "the level's own segments";
        EXPECT_NEAR(climbToNextLevel(200000), 192000, 10) << c.level;
        EXPECT_EQ(layer_->getCurLevel(), c.level + 1);
        EXPECT_EQ(ZephyxDataMgr::instance()->getPlayerLevel(), 1);
    }
    EXPECT_FALSE(RunStartLevel::set(11));   // beyond the scenery
    EXPECT_FALSE(RunStartLevel::set(-1));
    EXPECT_EQ(RunStartLevel::get(), 9);
    // Level 1 is the plain start: the street, and the shorter first climb.
    ASSERT_TRUE(RunStartLevel::set(1));
    ASSERT_NE(startRun(), nullptr);
    EXPECT_EQ(userIndex(0), 0);
    EXPECT_NEAR(climbToNextLevel(130000), 128000, 10);
}

// Pictures overlap by 224 points, so two of them cross the top edge at once for a while and
// the lower one is the one read: the first picture of level 2 counts only once picture 2's
// top has gone below the edge, 1600 picture points (128000 points of climb) into the run.
TEST_F(WorldSceneryClimbTest, TheSecondLevelBeginsAfter128000PointsOfClimb) {
    ASSERT_NE(startRun(), nullptr);
    double climb = 0;
    while (layer_->getCurLevel() == 1 && climb < 130000) {
        layer_->moveBackGroundLayers(10);
        climb += 10;
        layer_->checkLevelUp();
        layer_->checkRecycleBackground();
    }
    EXPECT_NEAR(climb, 128000, 10);
    EXPECT_EQ(layer_->getCurLevel(), 2);
}

}  // namespace

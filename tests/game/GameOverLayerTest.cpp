// The result screen: every label, the best score stored only when beaten, the buttons'
// moves, and the balance that already holds the run's coins.
#include "HudFixture.h"

#include "engine/ui/LabelProtocol.h"
#include "engine/ui/MenuItem.h"
#include "hud/GameOverLayer.h"
#include "hud/GameOverScene.h"
#include "shell/HomeScene.h"
#include "support/TempDir.h"

using namespace engine;
using namespace hudtest;

namespace {

class GameOverLayerTest : public HudTest {
protected:
    // Puts up a result screen without playing a run, and steps one frame so that the scene is
    // running. The layer belongs to its scene and must not be used once that scene is gone. On a
    // failed creation it records the failure and returns null.
    GameOverLayer* show(int score, int gained) {
        GameOverScene* scene = GameOverScene::create(score, gained);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        Director::getInstance()->runWithScene(scene);
        runFrames(1);
        return scene->getLayer();
    }
    static std::string text(GameOverLayer* layer, const char* member) {
        auto* label = dynamic_cast<LabelProtocol*>(layer->getLabel(member));
        // A label that is absent or of another kind turns into a text that fails the comparison
        // instead of crashing the test.
        return label ? label->getString() : "(missing)";
    }
    std::string savedFile() const { return data_.read(ZephyxDataMgr::kSaveFileName); }
};

struct BestCase {
    int best, score;
    const char* shown;
    bool written;
};

TEST_F(GameOverLayerTest, TheBestIsStoredOnlyWhenBeaten) {
    // A tie does not count as beaten: 1000 against 1000 shows 1000 and writes nothing.
    const BestCase cases[] = {{1000, 1200, "1200", true}, {1000, 1000, "1000", false}, {1000, 900, "1000", false}};
    for (const BestCase& c : cases) {
        ZephyxDataMgr::instance()->setHighScore(c.best);
        // Setting the best writes the save file itself. Removing it here means that a file found
        // later comes from the result screen, and the assertion proves there was one to remove.
        ASSERT_EQ(std::remove(data_.file(ZephyxDataMgr::kSaveFileName).c_str()), 0);
        GameOverLayer* layer = show(c.score, 0);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(text(layer, "label_highScore"), c.shown) << c.score;
        EXPECT_EQ(text(layer, "label_scores"), std::to_string(c.score));
        const std::string saved = savedFile();
        EXPECT_EQ(!saved.empty(), c.written) << c.score;
        // The number is looked for between tag brackets, so 1200 inside a longer number would not
        // match.
        if (c.written) { EXPECT_NE(saved.find(">1200<"), std::string::npos); }
        Director::getInstance()->reset();
    }
}

TEST_F(GameOverLayerTest, ARunsCoinsAreBankedBeforeTheScreenShowsThem) {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    // Taking away all but 100 gives a known balance whatever the stored data held, so 35 coins
    // from the run must show as 135.
    data->subMoney(data->getMoneyNum() - 100);
    data->addSavestar(4);
    ASSERT_NE(startRun(), nullptr);
    layer_->getZephyx()->setCoins(35);
    // The run ends through the layer's own path here, not through show(), because the banking
    // under test happens on that way to the screen.
    layer_->gameOver();
    runFrames(2);
    auto* scene = dynamic_cast<GameOverScene*>(running());
    ASSERT_NE(scene, nullptr);
    GameOverLayer* layer = scene->getLayer();
    EXPECT_EQ(text(layer, "label_gainCoins"), "35");
    EXPECT_EQ(text(layer, "label_totalCoins"), "135");
    EXPECT_EQ(text(layer, "label_totalSavestar"), "4");
}

TEST_F(GameOverLayerTest, OkStartsARunTaggedOneHomeGoesHomeShareDoesNothing) {
    GameOverLayer* layer = show(10, 0);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getButton("btn_share"), nullptr);
    EXPECT_FALSE(layer->getButton("btn_share")->hasCallback());
    // Activating a button without a callback must be harmless: the result screen is still the
    // running scene a frame later.
    layer->getButton("btn_share")->activate();
    runFrames(1);
    EXPECT_NE(dynamic_cast<GameOverScene*>(running()), nullptr);

    ASSERT_NE(layer->getButton("btn_ok"), nullptr);
    layer->getButton("btn_ok")->activate();
    runFrames(1);
    ASSERT_NE(running(), nullptr);
    EXPECT_STREQ(running()->getClassName(), "GameScene");
    EXPECT_EQ(running()->getTag(), 1);

    // The first result screen was replaced by the new run and its layer pointer is stale, so the
    // home button is tried on a fresh screen.
    GameOverLayer* again = show(10, 0);
    ASSERT_NE(again, nullptr);
    again->getButton("btn_home")->activate();
    runFrames(1);
    EXPECT_NE(dynamic_cast<HomeScene*>(running()), nullptr);
}

// Back leads home, like the home button: the result screen is replaced, nothing quits.
TEST_F(GameOverLayerTest, TheBackKeyGoesHome) {
    ASSERT_NE(show(10, 0), nullptr);
    Input::getInstance()->injectBackKey();
    runFrames(2);
    EXPECT_STREQ(running()->getClassName(), "HomeScene");
    // A count of 1 shows a replacement; pushing the home scene on top would leave 2.
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
    EXPECT_FALSE(Director::getInstance()->isEnding());
}

TEST_F(GameOverLayerTest, WithoutItsFileTheSceneIsNotMade) {
    // The resources have to be switched before the scene is created, since creation is where the
    // layout file is read.
    useResourcesWithout({"ccb/ui-end.ccbi"});
    EXPECT_EQ(GameOverScene::create(10, 0), nullptr);
    EXPECT_TRUE(herotest::logged("gameOverLayer load failed!"));
}

}  // namespace

// The same game on every screen shape: the run's world is laid out identically whatever the
// screen, only the view onto it changes; layouts refit from their files' own numbers when
// the screen changes size, and come out as a fresh load at the new size would.
#include <gtest/gtest.h>

#include <vector>
#include "WorldFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Touch.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/MenuItem.h"
#include "hud/ControlLayer.h"
#include "layout/AdaptedLayouts.h"
#include "layout/LayoutAdaptator.h"
#include "layout/RunView.h"
#include "shell/AppShell.h"
#include "shell/HomeLayer.h"
#include "shell/HomeScene.h"

using engine::Director;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

const Size kShapes[] = {Size(480, 800), Size(1080, 1920), Size(1080, 2400), Size(768, 1024), Size(1280, 720)};

void collectItems(Node* n, std::vector<ItemObject*>* out) {
    for (Node* c : n->getChildren()) {
        if (auto* i = dynamic_cast<ItemObject*>(c)) out->push_back(i);
        else collectItems(c, out);
    }
}

// Where the world's things are: every active segment and each of its items, the pictures,
// the decoration layers and the hero, in world units.
std::vector<float> worldLayout(GameLayer* layer) {
    std::vector<float> out;
    auto add = [&out](const Node* n) {
        const Vec2 w = n->getParent()->convertToWorldSpace(n->getPosition());
        out.insert(out.end(), {w.x, w.y, n->getScaleX(), n->getScaleY()});
    };
    for (engine::Array* list : {layer->getForegrounds(), layer->getBackgrounds(), layer->getDecoLayers()}) {
        for (engine::Ref* r : *list) {
            auto* n = static_cast<Node*>(r);
            add(n);
            std::vector<ItemObject*> items;
            collectItems(n, &items);
            for (ItemObject* item : items) add(item);
        }
    }
    add(layer->getZephyx());
    out.push_back(static_cast<float>(layer->getZephyx()->getScore()));
    return out;
}

class ScreenShapesTest : public worldtest::WorldTest {
protected:
    void useScreen(const Size& frame) { Director::getInstance()->setFrameSize(frame); }
    void TearDown() override {
        useScreen(Size(480, 800));
        worldtest::WorldTest::TearDown();
    }
    // A run climbing on its own for a while, the same inputs on every shape.
    std::vector<float> climbOn(const Size& frame) {
        Director::getInstance()->reset();
        useScreen(frame);
        ZephyxDataMgr::destroyInstanceForTests();
        GameLayer* layer = startRun();
        EXPECT_NE(layer, nullptr);
        if (!layer) return {};
        std::vector<float> at = worldLayout(layer);
        runFrames(400);   // the launch, a climb, segments stacked and scenery moved
        std::vector<float> later = worldLayout(layer);
        at.insert(at.end(), later.begin(), later.end());
        return at;
    }
};

TEST_F(ScreenShapesTest, TheWorldIsLaidOutAndPlaysTheSameOnEveryShape) {
    const std::vector<float> reference = climbOn(Size(480, 800));
    ASSERT_GT(reference.size(), 100u);
    for (const Size& shape : kShapes) {
        const std::vector<float> here = climbOn(shape);
        ASSERT_EQ(here.size(), reference.size()) << shape.width << "x" << shape.height;
        size_t differ = 0;
        for (size_t i = 0; i < here.size(); ++i) differ += here[i] != reference[i];
        EXPECT_EQ(differ, 0u) << shape.width << "x" << shape.height;
    }
}

TEST_F(ScreenShapesTest, TheViewFitsTheWorldsWidthAndTheHudKeepsTheScreensLayout) {
    struct Case { Size frame; float scale; };
    for (const Case& c : {Case{Size(480, 800), 1}, Case{Size(1080, 2400), 0.75f}, Case{Size(1080, 1920), 0.9375f},
                          Case{Size(768, 1024), 1}, Case{Size(1280, 720), 1}}) {
        Director::getInstance()->reset();
        useScreen(c.frame);
        GameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        auto* scene = static_cast<GameScene*>(engine::Scene::sceneOf(layer));
        EXPECT_EQ(scene->hasViewTransform(), c.scale < 1) << c.frame.width << "x" << c.frame.height;
        // The world's 480 units span exactly the visible width (or more, cropped evenly).
        const Rect seg = engine::NodeQuery::drawnBox(static_cast<Node*>(layer->getForegrounds()->objectAtIndex(0)));
        EXPECT_NEAR(seg.size.width, 480 * c.scale, 0.01);
        EXPECT_NEAR(seg.getMidX(), 240, 0.01);
        if (c.scale < 1) {
            EXPECT_NEAR(seg.size.width, Director::getInstance()->getVisibleSize().width, 0.01);
        }
        // The HUD is drawn as laid out for the screen: its own adaptation, no view on top.
        ControlLayer* hud = layer->getControlLayer();
        ASSERT_NE(hud, nullptr);
        const Rect box = engine::NodeQuery::drawnBox(hud);
        EXPECT_NEAR(box.size.width, 480 * hud->getScale(), 0.01);
    }
}

TEST_F(ScreenShapesTest, TheHeroWrapsAtTheWorldsEdgesAndATouchAtTheScreensEdgeSteersAlike) {
    for (const Size& shape : kShapes) {
        Director::getInstance()->reset();
        useScreen(shape);
        GameLayer* layer = startRun();
        ASSERT_NE(layer, nullptr);
        Zephyx* hero = layer->getZephyx();
        // A touch one unit inside the right edge of what the screen shows.
        Director* d = Director::getInstance();
        engine::Touch touch(1, Vec2(d->getVisibleOrigin().x + d->getVisibleSize().width - 1, 400));
        hero->ccToucheBegan(&touch, nullptr);
        EXPECT_NEAR(hero->getZephyxSpeedX(), 239, 1.4) << shape.width << "x" << shape.height;
        // Leaving by the left edge of the world brings him in at the right one.
        hero->setPositionX(1);
        hero->procUserInput(-60);
        hero->update(1.0f / 30);
        EXPECT_NEAR(hero->getPositionX(), 479, 0.01) << shape.width << "x" << shape.height;
    }
}

// Each node of a layout by where it is drawn: what a player sees and taps.
std::vector<Rect> drawnBoxes(Node* root) {
    std::vector<Rect> out;
    engine::NodeQuery::findFirst(root, [&out](Node* n) {
        out.push_back(engine::NodeQuery::drawnBox(n));
        return false;
    });
    return out;
}

void expectSameBoxes(const std::vector<Rect>& a, const std::vector<Rect>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].origin.x, b[i].origin.x, 1e-3) << what << " node " << i;
        EXPECT_NEAR(a[i].origin.y, b[i].origin.y, 1e-3) << what << " node " << i;
        EXPECT_NEAR(a[i].size.width, b[i].size.width, 1e-3) << what << " node " << i;
    }
}

TEST_F(ScreenShapesTest, ARefittedScreenIsDrawnAsAFreshLoadAtTheNewSize) {
    useScreen(Size(1080, 2400));
    engine::RefPtr<HomeScene> home = HomeScene::create();
    ASSERT_NE(home.get(), nullptr);
    // Many size changes in a row, back and forth: an adaptation must never pile on another.
    for (const Size& shape : {Size(1280, 720), Size(768, 1024), Size(1080, 2400), Size(1280, 720), Size(1080, 1920)}) {
        useScreen(shape);
        LayoutAdaptator::refitAll();
        engine::RefPtr<HomeScene> fresh = HomeScene::create();
        ASSERT_NE(fresh.get(), nullptr);
        expectSameBoxes(drawnBoxes(home), drawnBoxes(fresh), "home screen");
    }
}

TEST_F(ScreenShapesTest, ARefitKeepsWhatTheGamePlacedAndForgetsLayoutsThatAreGone) {
    useScreen(Size(1080, 2400));
    engine::RefPtr<Node> root = Node::create();
    Node* top = Node::create();
    top->setPosition(240, 780);
    Node* child = Node::create();
    child->setPosition(-100, 0);
    top->addChild(child);
    root->addChild(top, 0, LayoutAdaptator::kTopNodeTag);
    LayoutAdaptator::call_adapt(root);
    root->setPosition(240, 400);   // placed by the game after loading, as a dialog is
    const size_t live = AdaptedLayouts::liveCount();
    useScreen(Size(768, 1024));
    LayoutAdaptator::refitAll();
    EXPECT_FLOAT_EQ(root->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(top->getPositionY(), 780);      // no vertical spread on a wider screen
    EXPECT_FLOAT_EQ(child->getPositionX(), -148);   // -100 - 96 / 2, from the file's -100
    EXPECT_EQ(root->getPosition(), Vec2(240, 400));
    useScreen(Size(480, 800));
    LayoutAdaptator::refitAll();
    EXPECT_FLOAT_EQ(root->getScale(), 1);
    EXPECT_FLOAT_EQ(child->getPositionX(), -100);
    EXPECT_FLOAT_EQ(top->getPositionY(), 780);
    root.reset();
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(AdaptedLayouts::liveCount(), live - 1);
}

TEST(AppShellArt, PicturesFollowThePixelsReallyDrawn) {
    struct Case { Size frame, display; const char* folder; };
    const Case cases[] = {
        {Size(480, 800), Size(), "iphone"},          // the design size itself
        {Size(240, 400), Size(), "iphone"},
        {Size(1080, 2400), Size(), "ipadhd"},
        {Size(600, 800), Size(), "ipadhd"},          // 800 high, but the design is drawn 1000 high
        {Size(1280, 720), Size(), "ipadhd"},         // a 3:4 picture 720 high: 900 for the design
        {Size(800, 480), Size(), "iphone"},          // the same, 480 high: 600 for the design
        {Size(480, 800), Size(1920, 1040), "ipadhd"},   // a small window on a large display
        {Size(480, 800), Size(1366, 728), "ipadhd"},    // fullscreen there: 910 high
        {Size(480, 800), Size(1024, 576), "iphone"},    // a small display: 720 at most
        {Size(0, 0), Size(0, 0), "iphone"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppShell::resolutionFolderFor(AppShell::artPixelHeight(c.frame, c.display)), c.folder)
            << c.frame.width << "x" << c.frame.height << " on " << c.display.width << "x" << c.display.height;
}

}  // namespace

namespace {

// The shell picks the pictures at start and follows a size change that crosses the line;
// the screen on show is refitted at once through the frame-size listener.
TEST_F(ScreenShapesTest, TheShellFollowsTheFrameWithPicturesAndLayouts) {
    Director* d = Director::getInstance();
    d->setDisplaySize(Size());   // headless: the frame is all there is
    useScreen(Size(480, 800));
    {
        AppShell shell;
        ASSERT_TRUE(shell.applicationDidFinishLaunching());
        runFrames(1);
        auto folder = [] { return engine::FileUtils::getInstance()->getSearchPaths().front(); };
        EXPECT_EQ(folder(), "iphone");
        engine::Scene* welcome = d->getRunningScene();
        ASSERT_NE(welcome, nullptr);
        ASSERT_FALSE(welcome->getChildren().empty());
        Node* layout = welcome->getChildren().front();
        EXPECT_FLOAT_EQ(layout->getScale(), 1);
        useScreen(Size(1080, 2400));
        EXPECT_EQ(folder(), "ipadhd");
        EXPECT_FLOAT_EQ(layout->getScale(), 0.75f);   // refitted at once, no new load
        useScreen(Size(480, 800));
        EXPECT_EQ(folder(), "iphone");
        EXPECT_FLOAT_EQ(layout->getScale(), 1);
    }
    d->reset();
    useScreen(Size(1280, 720));   // the shell is gone: nobody is told any more
    useScreen(Size(480, 800));
}

}  // namespace

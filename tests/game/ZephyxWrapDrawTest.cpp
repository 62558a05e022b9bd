// The hero crossing a screen edge: drawn on both sides (the part that leaves one edge
// shows at the other), and only once when he is clear of both edges. Checked on
// screenshots of a real run, with and without the hero, at two screen shapes.
#include "HudFixture.h"

#include "engine/platform/Image.h"
#include "engine/platform/Platform.h"
#include "layout/RunView.h"

using namespace engine;
using namespace hudtest;

namespace {

class ZephyxWrapDrawTest : public HudTest {
protected:
    void TearDown() override {
        HudTest::TearDown();
        Platform::getInstance()->close();
        Director::getInstance()->setFrameSize(Size(480, 800));
    }
    // A run on a headless surface of that many pixels.
    void startRunOn(int width, int height) {
        PlatformConfig config;
        config.headless = true;
        config.width = width;
        config.height = height;
        ASSERT_TRUE(Platform::getInstance()->open(config));
        Director::getInstance()->setFrameSize(Size(static_cast<float>(width), static_cast<float>(height)));
        ASSERT_NE(startRun(), nullptr);
    }
    void checkBothSides();
    Image shoot(const std::string& name) {
        Director::getInstance()->drawScene(0);
        const std::string path = shots_.file(name);
        EXPECT_TRUE(Director::getInstance()->saveScreenshot(path));
        Image image;
        EXPECT_TRUE(image.initWithImageFile(path));
        return image;
    }
    // Pixels that differ between the two pictures in columns [x0, x1).
    static int changedIn(const Image& a, const Image& b, int x0, int x1) {
        int n = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = x0; x < x1; ++x) n += a.pixelAt(x, y) != b.pixelAt(x, y);
        return n;
    }
    testsupport::TempDir shots_;
};

void ZephyxWrapDrawTest::checkBothSides() {
    runFrames(2);
    Zephyx* hero = layer_->getZephyx();
    // The world's edges (the run's view shows them at the screen's edges on every shape).
    const float left = 0;
    const float width = RunView::frameSize().width;
    const float half = hero->getBoundingBox().size.width / 2;
    ASSERT_GT(half, 10);
    const int pixels = shoot("size.png").getWidth();
    const int band = pixels / 8;   // an eighth of the screen at each edge
    struct Case {
        const char* name;
        float x;            // the hero's centre in the run's layer
        bool onLeft, onRight;
    };
    const Case cases[] = {
        {"half out at the left", left + half / 2, true, true},
        {"half out at the right", left + width - half / 2, true, true},
        {"in the middle", left + width / 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hero's x relative to his jump node's world x: move the hero node so his
        // sprite's box is centred on c.x.
        const Rect box = hero->getBoundingBox();
        hero->setPositionX(hero->getPositionX() + c.x - (box.getMidX()));
        hero->setVisible(false);
        const Image without = shoot("without.png");
        hero->setVisible(true);
        const Image with = shoot("with.png");
        EXPECT_EQ(changedIn(without, with, 0, band) > 0, c.onLeft);
        EXPECT_EQ(changedIn(without, with, pixels - band, pixels) > 0, c.onRight);
        EXPECT_GT(changedIn(without, with, 0, pixels), 0);
    }
}

TEST_F(ZephyxWrapDrawTest, CrossingAnEdgeShowsHimOnBothSides) {
    startRunOn(480, 800);
    checkBothSides();
}

TEST_F(ZephyxWrapDrawTest, OnATallPhoneTheScreensSidesAreTheWorldsEdges) {
    startRunOn(1080, 2400);   // 360 of the 480 design units across: the world is shrunk to them
    ASSERT_LT(Director::getInstance()->getVisibleSize().width, 400);
    checkBothSides();
}

}  // namespace

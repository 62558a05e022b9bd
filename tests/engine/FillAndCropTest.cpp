// Fill-and-crop mapping of the 480 x 800 design area onto screens of phone shapes (3:4 to
// 9:21), which are covered to the edges; other shapes get bars (FrameFitTest).
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

// A screen size and the mapping expected for it. The scale is the larger of width / 480 and height
// / 800, the visible size is the screen divided by it, and the origin is half of what is cut off.
// For 1080 x 1920 the ratios are 2.25 and 2.4, so 2.4 wins, 450 x 800 is visible and x starts at
// (480 - 450) / 2 = 15.
struct CropCase {
    float frameW, frameH;
    float scale;
    float visibleW, visibleH;
    float originX, originY;
};

class FillAndCropTest : public ::testing::TestWithParam<CropCase> {
protected:
    void TearDown() override {
        // The Director is shared, so later tests get back a screen of the design's own size.
        Director::getInstance()->setFrameSize(Size(480, 800));
        Director::getInstance()->setDesignResolutionSize(480, 800);
    }
};

TEST_P(FillAndCropTest, CoversTheScreenAndCutsOneAxisEvenly) {
    const CropCase& c = GetParam();
    Director* d = Director::getInstance();
    d->setDesignResolutionSize(480, 800);
    d->setFrameSize(Size(c.frameW, c.frameH));
    EXPECT_NEAR(d->getDesignScale(), c.scale, 1e-4);
    EXPECT_NEAR(d->getVisibleSize().width, c.visibleW, 1e-2);
    EXPECT_NEAR(d->getVisibleSize().height, c.visibleH, 1e-2);
    EXPECT_NEAR(d->getVisibleOrigin().x, c.originX, 1e-2);
    EXPECT_NEAR(d->getVisibleOrigin().y, c.originY, 1e-2);
    // The design size stays the same however much of it is cut off.
    EXPECT_EQ(d->getWinSize(), Size(480, 800));
    // The window's corners map onto the visible area's corners.
    Vec2 topLeft = d->convertToGL(Vec2(0, 0));
    // Window y grows downwards and design y upwards, so the window's top maps to the visible top:
    // 80 + 640 = 720 on a 768 x 1024 screen.
    EXPECT_NEAR(topLeft.x, c.originX, 1e-2);
    EXPECT_NEAR(topLeft.y, c.originY + c.visibleH, 1e-2);
    Vec2 bottomRight = d->convertToGL(Vec2(c.frameW, c.frameH));
    EXPECT_NEAR(bottomRight.x, c.originX + c.visibleW, 1e-2);
    EXPECT_NEAR(bottomRight.y, c.originY, 1e-2);
    Vec2 centre = d->convertToGL(Vec2(c.frameW / 2, c.frameH / 2));
    // Both sides lose the same amount, so the middle stays at (240, 400) on each screen.
    EXPECT_NEAR(centre.x, 240, 1e-2);
    EXPECT_NEAR(centre.y, 400, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Screens, FillAndCropTest,
                         ::testing::Values(CropCase{480, 800, 1, 480, 800, 0, 0},
                                           CropCase{1080, 1920, 2.4f, 450, 800, 15, 0},
                                           CropCase{768, 1024, 1.6f, 480, 640, 0, 80},
                                           CropCase{1440, 3200, 4, 360, 800, 60, 0},
                                           // the two ends of the phone range: 3:4 and 9:21
                                           CropCase{600, 800, 1.25f, 480, 640, 0, 80},
                                           CropCase{900, 2100, 2.625f, 342.857f, 800, 68.571f, 0}),
                         testsupport::namedBy([](const CropCase& c) {
                             // The screen size becomes part of the test's name; googletest needs
                             // these to be unique, so two cases must not share a size.
                             return testsupport::num(c.frameW) + "x" + testsupport::num(c.frameH);
                         }));

}  // namespace

// The fitting rule on every frame: phone shapes (3:4 to 9:21) are covered to the edges,
// others get the largest centred viewport of the nearest phone shape and bars; odd, tiny
// and huge frames never divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include "engine/scene/Director.h"
#include "engine/scene/FrameFit.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

const Size kDesign(480, 800);

struct BarCase {
    float frameW, frameH;
    Rect viewport;      // pixels, origin top-left
    float visibleW, visibleH;
};

class FrameFitBars : public ::testing::TestWithParam<BarCase> {};

TEST_P(FrameFitBars, FitsTheNearestPhoneShapeBetweenBars) {
    const BarCase& c = GetParam();
    const FrameFit fit = FrameFit::compute(Size(c.frameW, c.frameH), kDesign);
    EXPECT_TRUE(fit.hasBars());
    EXPECT_EQ(fit.viewport, c.viewport);
    EXPECT_NEAR(fit.visible.width, c.visibleW, 0.05);
    EXPECT_NEAR(fit.visible.height, c.visibleH, 0.05);
    // The viewport's corners are the visible area's corners; the design centre is its centre.
    Vec2 d;
    EXPECT_TRUE(fit.pixelToDesign(c.viewport.origin, &d));
    EXPECT_NEAR(d.x, fit.visibleOrigin.x, 0.05);
    EXPECT_NEAR(d.y, fit.visibleOrigin.y + fit.visible.height, 0.05);
    fit.pixelToDesign(Vec2(c.viewport.getMidX(), c.viewport.getMidY()), &d);
    EXPECT_NEAR(d.x, 240, 0.6);
    EXPECT_NEAR(d.y, 400, 0.6);
    // Pixels just outside the viewport are bars: a touch there reaches nothing.
    const Vec2 outside = c.viewport.origin.x > 0 ? Vec2(c.viewport.origin.x - 1, c.frameH / 2)
                                                 : Vec2(c.frameW / 2, c.viewport.origin.y - 1);
    EXPECT_FALSE(fit.pixelToDesign(outside, nullptr));
    EXPECT_FALSE(fit.pixelToDesign(Vec2(c.frameW - 0.5f, c.frameH - 0.5f), nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FrameFitBars,
    ::testing::Values(BarCase{800, 480, Rect(220, 0, 360, 480), 480, 640},       // landscape phone
                      BarCase{1280, 720, Rect(370, 0, 540, 720), 480, 640},      // a desktop window
                      BarCase{1920, 1080, Rect(555, 0, 810, 1080), 480, 640},    // fullscreen
                      BarCase{960, 1200, Rect(30, 0, 900, 1200), 480, 640},      // 4:5
                      BarCase{400, 1400, Rect(0, 233, 400, 933), 342.98f, 800},   // taller than 9:21
                      BarCase{901, 700, Rect(188, 0, 525, 700), 480, 640}),      // odd sizes
    testsupport::namedBy([](const BarCase& c) { return testsupport::num(c.frameW) + "x" + testsupport::num(c.frameH); }));

TEST(FrameFit, PhoneShapesAreCoveredWithoutBars) {
    for (Size frame : {Size(480, 800), Size(600, 800), Size(1080, 2400), Size(900, 2100), Size(481, 799),
                       Size(1125, 2436)}) {
        const FrameFit fit = FrameFit::compute(frame, kDesign);
        EXPECT_FALSE(fit.hasBars()) << frame.width << "x" << frame.height;
        EXPECT_EQ(fit.viewport, Rect(0, 0, frame.width, frame.height));
        // Cover: the design area is at least as large as the frame on both axes.
        EXPECT_GE(kDesign.width * fit.scale, frame.width - 0.01f);
        EXPECT_GE(kDesign.height * fit.scale, frame.height - 0.01f);
    }
}

TEST(FrameFit, DegenerateFramesGiveAFiniteFit) {
    for (Size frame : {Size(0, 0), Size(1, 1), Size(-5, 800), Size(480, NAN), Size(16384, 16384), Size(1, 16384),
                       Size(16384, 1)}) {
        const FrameFit fit = FrameFit::compute(frame, kDesign);
        EXPECT_TRUE(std::isfinite(fit.scale) && fit.scale > 0) << frame.width << "x" << frame.height;
        EXPECT_GE(fit.viewport.size.width, 1);
        EXPECT_GE(fit.viewport.size.height, 1);
        EXPECT_LE(fit.viewport.size.width, std::max(1.0f, fit.frame.width));
        EXPECT_TRUE(std::isfinite(fit.visible.width) && std::isfinite(fit.visible.height));
        Vec2 d;
        fit.pixelToDesign(Vec2(0, 0), &d);
        EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
    }
}

// The director takes the rule as it is and refuses sizes no surface can have.
TEST(FrameFit, DirectorRefitsAtOnceAndTellsItsListeners) {
    Director* d = Director::getInstance();
    d->setDesignResolutionSize(480, 800);
    std::vector<Size> heard;
    int owner = 0;
    d->addFrameSizeListener(&owner, [&heard](const Size& s) { heard.push_back(s); });
    d->setFrameSize(Size(1280, 720));
    EXPECT_NEAR(d->getVisibleSize().height, 640, 0.01);
    Vec2 design;
    EXPECT_FALSE(d->convertWindowToDesign(Vec2(10, 360), &design));   // left bar
    EXPECT_TRUE(d->convertWindowToDesign(Vec2(640, 360), &design));
    EXPECT_NEAR(design.x, 240, 0.01);
    d->setFrameSize(Size(1280, 720));   // the same size again: nobody is told
    d->setFrameSize(Size(0, 0));        // refused: one pixel, logged
    EXPECT_EQ(d->getFrameSize(), Size(1, 1));
    d->removeFrameSizeListener(&owner);
    d->setFrameSize(Size(480, 800));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], Size(1280, 720));
    EXPECT_EQ(heard[1], Size(1, 1));
    EXPECT_EQ(d->getVisibleSize(), Size(480, 800));
}

}  // namespace

// Layout adaptation across screen shapes: which axis is adapted, by how much, and where
// the top and bottom bars' elements end up.
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "layout/LayoutAdaptator.h"
#include "support/CaseName.h"

using engine::Director;
using engine::Node;
using engine::RefPtr;
using engine::Size;

namespace {

// The director keeps this screen after the test, so each test sets its own shape before it makes
// an adaptor.
void useScreen(float w, float h) {
    Director* d = Director::getInstance();
    d->setFrameSize(Size(w, h));
    d->setDesignResolutionSize(480, 800);
}

// A layout with a top bar (tag 1000) and a bottom bar (tag 2000), each holding children
// at the given x positions.
struct Layout {
    // The root owns the bars and their children; the raw pointers are valid as long as the Layout
    // lives.
    RefPtr<Node> root = Node::create();
    Node* top = nullptr;
    Node* bottom = nullptr;

    Layout(bool withTop, bool withBottom) {
        if (withTop) top = addBar(1000, 780);
        if (withBottom) bottom = addBar(2000, 20);
    }
    Node* addBar(int tag, float y) {
        Node* bar = Node::create();
        // The bar sits at 240, the middle of the 480 wide design, so a child's sign tells which
        // side of the centre line it is on.
        bar->setPosition(240, y);
        // Left, right and exactly on the centre line: the three cases the horizontal spreading has
        // to tell apart.
        for (float x : {-100.0f, 30.0f, 0.0f}) {
            Node* child = Node::create();
            child->setPosition(x, 5);
            bar->addChild(child);
        }
        root->addChild(bar, 0, tag);
        return bar;
    }
    static float childX(Node* bar, size_t i) { return bar->getChildren()[i]->getPositionX(); }
};

// The expected values follow from the visible area. At 800x1200 it is 480 by 720 design units, so
// the scale is 720/800 = 0.9 and the space to spread is 480 * 0.1 = 48. At 720x1280 it is 450 by
// 800, so the scale is 450/480 = 0.9375 and the space is 800 * 0.0625 = 50.
struct ScreenCase {
    float w, h;
    bool adjustX;
    float scale, intervalX, intervalY;
};

class LayoutAdaptatorScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(LayoutAdaptatorScreens, ComputesFieldsFromTheVisibleArea) {
    const ScreenCase c = GetParam();
    useScreen(c.w, c.h);
    LayoutAdaptator a(1000, 2000);
    EXPECT_EQ(a.getIsAdjustX(), c.adjustX);
    // This holds for the design shape too, which counts as the vertical case with nothing to move.
    EXPECT_NE(a.getIsAdjustX(), a.getIsAdjustY());   // exactly one axis
    // The visible size is a float division, so allow a few millionths.
    EXPECT_NEAR(a.getContentScale(), c.scale, 1e-5);
    EXPECT_NEAR(a.getScaleDelta(), 1.0f - c.scale, 1e-5);
    // The tolerance is wider than for the scale because its rounding error is multiplied by the
    // design's width or height.
    EXPECT_NEAR(a.getIntervalSpaceX(), c.intervalX, 1e-3);
    EXPECT_NEAR(a.getIntervalSpaceY(), c.intervalY, 1e-3);
    EXPECT_EQ(a.getTopNodeTag(), 1000);
    EXPECT_FLOAT_EQ(a.getBottomNodeTag(), 2000.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LayoutAdaptatorScreens,
    ::testing::Values(ScreenCase{480, 800, false, 1.0f, 0, 0},        // the design shape
                      ScreenCase{960, 1600, false, 1.0f, 0, 0},       // 3:5, larger
                      ScreenCase{800, 1200, true, 0.9f, 48, 0},       // relatively wider, 2:3
                      // 4:5 is wider than any phone: it shows a 3:4 picture between bars.
                      ScreenCase{960, 1200, true, 0.8f, 96, 0},
                      ScreenCase{768, 1024, true, 0.8f, 96, 0},       // tablet
                      ScreenCase{720, 1280, false, 0.9375f, 0, 50},   // relatively taller
                      ScreenCase{1080, 1920, false, 0.9375f, 0, 50},
                      ScreenCase{1080, 2400, false, 0.75f, 0, 200}),
                         testsupport::namedBy([](const ScreenCase& c) {
                             // The name is made from the size alone, and googletest needs unique
                             // names, so a size can be listed only once.
                             return testsupport::num(c.w) + "x" + testsupport::num(c.h);
                         }));

// Half of the 48 units goes to each side: -100 becomes -124 and 30 becomes 54. The child at 0 has
// no side and stays.
TEST(LayoutAdaptator, AdaptXSpreadsBarChildrenAwayFromTheCentreLine) {
    useScreen(800, 1200);
    Layout layout(true, true);
    LayoutAdaptator(1000, 2000).adapt(layout.root);
    EXPECT_FLOAT_EQ(layout.root->getScale(), 0.9f);
    for (Node* bar : {layout.top, layout.bottom}) {
        EXPECT_FLOAT_EQ(Layout::childX(bar, 0), -124);
        EXPECT_FLOAT_EQ(Layout::childX(bar, 1), 54);
        EXPECT_FLOAT_EQ(Layout::childX(bar, 2), 0);
        EXPECT_FLOAT_EQ(bar->getPositionX(), 240);   // the bars themselves stay
    }
}

// Half of the 50 units goes to each bar: the top one rises from 780 to 805 and the bottom one
// sinks from 20 to -5, below the design's edge.
TEST(LayoutAdaptator, AdaptYMovesTheBarsOutward) {
    useScreen(720, 1280);
    Layout layout(true, true);
    LayoutAdaptator(1000, 2000).adapt(layout.root);
    EXPECT_FLOAT_EQ(layout.root->getScale(), 0.9375f);
    EXPECT_FLOAT_EQ(layout.top->getPositionY(), 805);
    EXPECT_FLOAT_EQ(layout.bottom->getPositionY(), -5);
    EXPECT_FLOAT_EQ(Layout::childX(layout.top, 0), -100);   // children keep their places
}

TEST(LayoutAdaptator, WithoutTopBarOnlyTheScaleChanges) {
    // One shape adapts horizontally and the other vertically, so both paths are shown to leave the
    // bottom bar alone when there is no top bar.
    for (auto shape : {Size(960, 1200), Size(720, 1280)}) {
        useScreen(shape.width, shape.height);
        Layout layout(false, true);
        LayoutAdaptator(1000, 2000).adapt(layout.root);
        EXPECT_LT(layout.root->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(layout.bottom->getPositionY(), 20);
        EXPECT_FLOAT_EQ(Layout::childX(layout.bottom, 0), -100);
    }
}

// The two bars are not treated alike: a lone top bar still moves by its 25 units.
TEST(LayoutAdaptator, WithoutBottomBarTheTopBarIsStillMoved) {
    useScreen(720, 1280);
    Layout layout(true, false);
    LayoutAdaptator(1000, 2000).adapt(layout.root);
    EXPECT_FLOAT_EQ(layout.top->getPositionY(), 805);
}

TEST(LayoutAdaptator, DesignShapeLeavesLayoutsAsTheyAre) {
    useScreen(480, 800);
    Layout layout(true, true);
    LayoutAdaptator::call_adapt(layout.root);
    EXPECT_FLOAT_EQ(layout.root->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(layout.top->getPositionY(), 780);
    EXPECT_FLOAT_EQ(layout.bottom->getPositionY(), 20);
    EXPECT_FLOAT_EQ(Layout::childX(layout.top, 0), -100);
}

// An adaptor kept from the first call would give the second node 0.8 as well.
TEST(LayoutAdaptator, CallAdaptReadsTheScreenAtEveryCall) {
    useScreen(768, 1024);
    RefPtr<Node> first = Node::create();
    LayoutAdaptator::call_adapt(first);
    useScreen(720, 1280);
    RefPtr<Node> second = Node::create();
    LayoutAdaptator::call_adapt(second);
    EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(second->getScale(), 0.9375f);
}

TEST(LayoutAdaptator, NoNodeIsIgnored) {
    useScreen(960, 1200);
    LayoutAdaptator a(1000, 2000);
    // Both axes are called directly, because adapt() picks just one of them for a given screen.
    a.adaptX(nullptr);
    a.adaptY(nullptr);
    a.adapt(nullptr);
    SUCCEED();
}

// These tags are also the ones Layout gives its bars, so layouts have to use them to be adapted by
// the shared instance.
TEST(LayoutAdaptator, SharedInstanceIsMadeOnceWithTheStandardTags) {
    LayoutAdaptator* shared = LayoutAdaptator::shareLayoutAdaptator();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared, LayoutAdaptator::shareLayoutAdaptator());
    EXPECT_EQ(shared->getTopNodeTag(), 1000);
    EXPECT_FLOAT_EQ(shared->getBottomNodeTag(), 2000.0f);
}

}  // namespace

namespace {

TEST(LayoutAdaptator, BackdropKeepsItsFullSizeOnScreen) {
    for (auto shape : {Size(960, 1200), Size(1080, 2400), Size(480, 800)}) {
        useScreen(shape.width, shape.height);
        RefPtr<Node> root = Node::create();
        Node* backdrop = Node::create();
        root->addChild(backdrop, 0, LayoutAdaptator::kBackdropTag);
        LayoutAdaptator::call_adapt(root);
        // The backdrop is scaled by the inverse of the root: at 960x1200 the root has 0.8, so the
        // backdrop needs 1.25. Otherwise it would shrink with the layout.
        EXPECT_FLOAT_EQ(root->getScale() * backdrop->getScale(), 1.0f);
    }
}

}  // namespace

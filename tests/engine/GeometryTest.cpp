/*
 * Checks affine transforms and rectangles against small results worked out by hand. The helpers
 * fill in raw coefficients, and the tests chain them with concat, then compare points within a
 * small tolerance because float results may be slightly off.
 */
#include <gtest/gtest.h>
#include "engine/base/Geometry.h"

using namespace engine;

namespace {

AffineTransform translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
// Maps (x, y) to (-y, x), so (10, 0) lands on (0, 10).
AffineTransform rotate90() { return {0, 1, -1, 0, 0, 0}; }   // counter-clockwise

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(GeometryTest, ConcatAppliesThisThenParent) {
    // Child scaled by 2 inside a parent moved to (100, 50).
    AffineTransform t = scale(2, 2).concat(translate(100, 50));
    // (10, 5) doubles to (20, 10), then moves to (120, 60).
    expectNear(t.apply({10, 5}), {120, 60});
    // The other order moves first, then scales the move too.
    AffineTransform u = translate(100, 50).concat(scale(2, 2));
    // (10, 5) moves to (110, 55), then doubles to (220, 110).
    expectNear(u.apply({10, 5}), {220, 110});
}

TEST(GeometryTest, InverseUndoesTransform) {
    const AffineTransform cases[] = {translate(3, -7), scale(2, 0.5f), rotate90().concat(translate(10, 20)),
                                     scale(-1, 3).concat(rotate90()).concat(translate(-5, 4))};
    for (const AffineTransform& t : cases) {
        Vec2 p{12.5f, -3};
        expectNear(t.inverted().apply(t.apply(p)), p);
    }
}

TEST(GeometryTest, SingularInverseIsIdentity) {
    // Zero scale collapses every point onto the origin, so no true inverse exists.
    AffineTransform inv = scale(0, 0).inverted();
    expectNear(inv.apply({4, 5}), {4, 5});
}

TEST(GeometryTest, RectThroughRotationIsItsBoundingBox) {
    // Corner (10, 20) goes to (-20, 10), so width and height swap.
    Rect r = rotate90().applyToRect(Rect(0, 0, 10, 20));
    EXPECT_NEAR(r.getMinX(), -20, 1e-4f);
    EXPECT_NEAR(r.getMaxX(), 0, 1e-4f);
    EXPECT_NEAR(r.getMinY(), 0, 1e-4f);
    EXPECT_NEAR(r.getMaxY(), 10, 1e-4f);
}

TEST(GeometryTest, RectsMeetWhenTouchingOnly) {
    struct Case { Rect b; bool meets; } cases[] = {
        {Rect(10, 0, 5, 5), true},    // shares the right edge
        {Rect(10.01f, 0, 5, 5), false},
        {Rect(2, 2, 1, 1), true},     // inside
        {Rect(0, -6, 10, 5), false},  // below
    };
    Rect a(0, 0, 10, 10);
    for (const Case& c : cases) {
        // Checked both ways round, since the answer must not depend on which rectangle asks.
        EXPECT_EQ(a.intersectsRect(c.b), c.meets);
        EXPECT_EQ(c.b.intersectsRect(a), c.meets);
    }
}

}  // namespace

#pragma once
// Screen-space shape of a quad, so the renderer can draw rectangles as plain (possibly
// flipped or rotated) copies, and cut the rest into small on-target triangles: SDL's
// software triangle filler misplaces texels on large triangles.
#include <cmath>
#include <vector>
#include "engine/base/Geometry.h"

namespace engine {

// A quad that is a rectangle on screen: an upright box (pixels, y down) that is flipped
// inside itself, then turned clockwise by `angle` degrees about its centre.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    float angle = 0;
    bool flipX = false, flipY = false;
};

// A corner of a clipped polygon: position in pixels and texture coordinate (0..1).
struct ClipVertex {
    Vec2 position;
    Vec2 uv;
};

class ScreenQuad {
public:
    // corners: pixels (y down) where the texture's bottom-left, bottom-right, top-right and
    // top-left land. False when the quad is skewed or not a parallelogram.
    static bool fitRectangle(const Vec2 corners[4], ScreenRect* out);
    // The same for a quad known to be upright (its sides along the axes): only the pixels
    // where the texture's bottom-left and top-right corners land. False when it is empty.
    // Inline: most quads a frame draws come this way.
    static bool fitUpright(const Vec2& bottomLeft, const Vec2& topRight, ScreenRect* out) {
        const float rightX = topRight.x - bottomLeft.x, downY = bottomLeft.y - topRight.y;
        if (rightX == 0 || downY == 0) return false;
        *out = uprightBox(bottomLeft, topRight, rightX, downY);
        return true;
    }

    // Clips a triangle to [0, width] x [0, height]; appends the result as a fan of
    // triangles (three vertices each) to `out`. Texture coordinates follow linearly.
    static void clipTriangle(const ClipVertex tri[3], float width, float height, std::vector<ClipVertex>* out);

    // Halves triangles across their longest side until no side is longer than maxSide
    // pixels; `tris` holds three vertices per triangle, replaced by the pieces.
    static void splitLarge(std::vector<ClipVertex>* tris, float maxSide);

private:
    // An upright box from two opposite corners; rightX and downY are its signed sides (a
    // negative one is a flip).
    static ScreenRect uprightBox(const Vec2& bottomLeft, const Vec2& topRight, float rightX, float downY) {
        ScreenRect r;
        r.flipX = rightX < 0;
        r.flipY = downY < 0;
        r.width = std::fabs(rightX);
        r.height = std::fabs(downY);
        r.x = (bottomLeft.x + topRight.x) * 0.5f - r.width / 2;
        r.y = (bottomLeft.y + topRight.y) * 0.5f - r.height / 2;
        return r;
    }
};

}  // namespace engine

/*
 * Inverts a 2D affine transform and finds the bounding box of a transformed rectangle.
 */
#include "engine/base/Geometry.h"
#include <algorithm>

namespace engine {

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A node scaled to zero has no inverse; identity keeps callers' arithmetic finite.
    if (det == 0.0f || !std::isfinite(det)) return AffineTransform();
    AffineTransform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // With scale 2 and tx 10 this is -20 / 4 = -5: 3 maps to 16, and 0.5 * 16 - 5 is 3 again.
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& rect) const {
    // A rotation can make any corner the extreme one, so all four are mapped: a quarter turn of
    // (0, 0, 2, 1) gives (-1, 0, 1, 2).
    Vec2 p[4] = {apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
                 apply({rect.getMaxX(), rect.getMaxY()}), apply({rect.getMinX(), rect.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine

/*
 * Decides how a textured quad can be drawn: as one box, flipped or turned, or as small triangles.
 * fitRectangle tests the four corners and fills a ScreenRect only when it returns true. For other
 * shapes, clipTriangle appends the on-target pieces to a list, which splitLarge can then take in
 * the same form and replace with smaller ones. Nothing is kept between calls.
 */
#include "engine/platform/ScreenQuad.h"

#include <cmath>

namespace engine {
namespace {
// Corners come from float transforms: allow a hundredth of a pixel of rounding.
constexpr float kPixelSlack = 0.01f;
constexpr float kRadToDeg = 57.29577951308232f;

float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
float length(const Vec2& a) { return std::sqrt(dot(a, a)); }

// One Sutherland-Hodgman pass: keeps the side where inside(v) >= 0.
template <class Inside>
std::vector<ClipVertex> clipAgainst(const std::vector<ClipVertex>& in, Inside inside) {
    std::vector<ClipVertex> out;
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        const float da = inside(a.position), db = inside(b.position);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            // The signs differ here, so da - db cannot be zero. With da = 3 and db = -1, t is
            // 0.75, three quarters of the way from a to b.
            const float t = da / (da - db);
            out.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return out;
}
}  // namespace

bool ScreenQuad::fitRectangle(const Vec2 c[4], ScreenRect* out) {
    const Vec2 right = c[1] - c[0];   // along the texture's rows
    const Vec2 down = c[0] - c[3];    // from the texture's top row to its bottom row
    // Top edge minus bottom edge: one equal, parallel pair already makes a parallelogram.
    const Vec2 gap = (c[2] - c[3]) - right;
    if (std::fabs(gap.x) > kPixelSlack || std::fabs(gap.y) > kPixelSlack) return false;
    if (std::fabs(right.y) <= kPixelSlack && std::fabs(down.x) <= kPixelSlack && right.x != 0 && down.y != 0) {
        // Upright, the common case: no lengths or angles to work out.
        *out = uprightBox(c[0], c[2], right.x, down.y);
        return true;
    }
    const float w = length(right), h = length(down);
    if (w <= 0 || h <= 0) return false;
    // Corner rounding shifts the dot product in proportion to the sides, so the limit grows with
    // them: 1.5 for a 100 x 50 box.
    if (std::fabs(dot(right, down)) > kPixelSlack * (w + h)) return false;   // skewed

    ScreenRect r;
    const Vec2 centre = (c[0] + c[2]) * 0.5f;
    if (std::fabs(right.y) <= kPixelSlack && std::fabs(down.x) <= kPixelSlack) {
        // Upright: at most flipped, the common case.
        r.flipX = right.x < 0;
        r.flipY = down.y < 0;
        r.width = std::fabs(right.x);
        r.height = std::fabs(down.y);
    } else {
        // Turned: a mirror image is a horizontal flip before the turn.
        const bool mirrored = right.x * down.y - right.y * down.x < 0;
        r.flipX = mirrored;
        // Undoing the flip reverses the right side, hence -right. A right side of (0, 10) gives 90
        // degrees, or -90 when mirrored.
        r.angle = mirrored ? std::atan2(-right.y, -right.x) * kRadToDeg : std::atan2(right.y, right.x) * kRadToDeg;
        r.width = w;
        r.height = h;
    }
    r.x = centre.x - r.width / 2;
    r.y = centre.y - r.height / 2;
    *out = r;
    return true;
}

void ScreenQuad::clipTriangle(const ClipVertex tri[3], float width, float height, std::vector<ClipVertex>* out) {
    std::vector<ClipVertex> poly(tri, tri + 3);
    poly = clipAgainst(poly, [](const Vec2& p) { return p.x; });
    poly = clipAgainst(poly, [width](const Vec2& p) { return width - p.x; });
    poly = clipAgainst(poly, [](const Vec2& p) { return p.y; });
    poly = clipAgainst(poly, [height](const Vec2& p) { return height - p.y; });
    // The clipped shape is convex, so a fan from corner 0 covers it: five corners give three
    // triangles, and an empty polygon gives none.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out->push_back(poly[0]);
        out->push_back(poly[i]);
        out->push_back(poly[i + 1]);
    }
}

void ScreenQuad::splitLarge(std::vector<ClipVertex>* tris, float maxSide) {
    std::vector<ClipVertex> todo;
    todo.swap(*tris);
    while (todo.size() >= 3) {
        ClipVertex t[3] = {todo[todo.size() - 3], todo[todo.size() - 2], todo[todo.size() - 1]};
        todo.resize(todo.size() - 3);
        int longest = 0;
        float best = -1;
        for (int i = 0; i < 3; ++i) {
            const float side = length(t[(i + 1) % 3].position - t[i].position);
            if (side > best) best = side, longest = i;
        }
        if (best <= maxSide) {
            tris->insert(tris->end(), t, t + 3);
            continue;
        }
        const ClipVertex& a = t[longest];
        const ClipVertex& b = t[(longest + 1) % 3];
        const ClipVertex& c = t[(longest + 2) % 3];
        // Both halves keep the winding of the original. With maxSide 30, a 30-40-50 triangle gives
        // halves of 25-25-30, which is done, and 25-25-40, which is cut once more.
        const ClipVertex mid{(a.position + b.position) * 0.5f, (a.uv + b.uv) * 0.5f};
        todo.insert(todo.end(), {a, mid, c, mid, b, c});
    }
}

}  // namespace engine

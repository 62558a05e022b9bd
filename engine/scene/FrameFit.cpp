/*
 * Fits the design area into a frame of pixels, then maps points through the result. The viewport
 * is chosen first, the design is scaled to cover it, and the visible part and offset follow from
 * that scale. Both conversions share the stored scale and offset, so they undo each other up to
 * rounding.
 */
#include "engine/scene/FrameFit.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float atLeastOne(float v) { return std::isfinite(v) && v >= 1 ? v : 1; }
}  // namespace

bool FrameFit::hasBars() const {
    return viewport.size.width < frame.width || viewport.size.height < frame.height;
}

FrameFit FrameFit::compute(const Size& framePixels, const Size& designSize) {
    FrameFit fit;
    fit.frame = Size(atLeastOne(framePixels.width), atLeastOne(framePixels.height));
    const Size design(atLeastOne(designSize.width), atLeastOne(designSize.height));
    const float w = fit.frame.width, h = fit.frame.height;
    float vw = w, vh = h;
    // Whole pixels, so the bars and the picture never share a blurred column.
    if (w / h > kWidestAspect) vw = std::max(1.0f, std::round(h * kWidestAspect));
    if (w / h < kTallestAspect) vh = std::max(1.0f, std::round(w / kTallestAspect));
    fit.viewport = Rect(std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh);
    // The larger ratio covers the viewport and crops the other axis: 540 x 720 over 480 x 800
    // gives max(1.125, 0.9) = 1.125, so 640 of 800 units show in height.
    fit.scale = std::max(vw / design.width, vh / design.height);
    fit.visible = Size(vw / fit.scale, vh / fit.scale);
    fit.visibleOrigin = Vec2((design.width - fit.visible.width) / 2, (design.height - fit.visible.height) / 2);
    const float bottom = h - fit.viewport.getMaxY();   // pixels below the viewport
    fit.offset = Vec2(fit.viewport.origin.x + (vw - design.width * fit.scale) / 2,
                      bottom + (vh - design.height * fit.scale) / 2);
    return fit;
}

bool FrameFit::pixelToDesign(const Vec2& p, Vec2* design) const {
    // Written even for a pixel in the bars; only the result tells them apart.
    if (design) *design = Vec2((p.x - offset.x) / scale, (frame.height - p.y - offset.y) / scale);
    return p.x >= viewport.getMinX() && p.x < viewport.getMaxX() && p.y >= viewport.getMinY() &&
           p.y < viewport.getMaxY();
}

Vec2 FrameFit::designToPixel(const Vec2& d) const {
    return Vec2(offset.x + d.x * scale, frame.height - (offset.y + d.y * scale));
}

}  // namespace engine

/*
 * Gives the display's usable area in pixels, as points times pixels per point; a headless window
 * reports its own size.
 */
#include "engine/platform/DisplayPixels.h"
#include "engine/platform/Window.h"

namespace engine {

Size DisplayPixels::of(const Window& window) {
    if (window.isHeadless()) return window.getPixelSize();
    const Rect usable = window.getDisplayUsableBounds();
    const float ppp = window.getPixelsPerPoint();
    return Size(usable.size.width * ppp, usable.size.height * ppp);
}

}  // namespace engine

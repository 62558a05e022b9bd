#include "engine/platform/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <algorithm>
#include <cmath>
#include "engine/base/Log.h"
#include "engine/platform/DisplayPixels.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RenderScaler.h"
#include "engine/scene/Director.h"

// The page measures itself (Module.zephyxPage.pixels, the same numbers it chose the art set
// with): the canvas in device pixels, the device pixel ratio and the display.
EM_JS(void, zx_page_pixels, (double* out), {
    var page = Module['zephyxPage'];
    var p = page && typeof page['pixels'] === 'function' ? page['pixels']() : null;
    if (!p) {
        var ratio = window.devicePixelRatio || 1;
        var r = Module['canvas'].getBoundingClientRect();
        var w = Math.max(1, Math.round(r.width * ratio)), h = Math.max(1, Math.round(r.height * ratio));
        p = {'w': w, 'h': h, 'ratio': ratio, 'displayW': w, 'displayH': h};
    }
    HEAPF64[(out >> 3) + 0] = p['w'];
    HEAPF64[(out >> 3) + 1] = p['h'];
    HEAPF64[(out >> 3) + 2] = p['ratio'];
    HEAPF64[(out >> 3) + 3] = p['displayW'];
    HEAPF64[(out >> 3) + 4] = p['displayH'];
});

namespace engine {
namespace {
struct Page {
    double w = 0, h = 0, ratio = 0, displayW = 0, displayH = 0;
};

RenderScaler& scaler() {
    static RenderScaler s;
    return s;
}
Page g_page;
float g_pinned = 0;

// Never under half the device's pixels along a side; on screens denser than two device
// pixels a CSS pixel, down to one pixel a CSS pixel.
float floorFor(double ratio) { return static_cast<float>(std::min(0.5, 1.0 / std::max(1.0, ratio))); }

int pixels(double full, float scale) { return std::max(1, static_cast<int>(std::lround(full * scale))); }
}  // namespace

void WebCanvas::follow() {
    Page now;
    zx_page_pixels(&now.w);
    if (!(now.w >= 1 && now.h >= 1 && now.ratio > 0)) return;
    if (now.ratio != g_page.ratio) scaler().setFloor(floorFor(now.ratio));
    // Another viewport costs another fill time: steps up that ran long may hold now.
    if (now.w != g_page.w || now.h != g_page.h) scaler().forgetFailedRaises();
    g_page = now;
    Director* director = Director::getInstance();
    director->setDisplaySize(displayPixels());
    const float scale = getScale();
    const Size wanted(static_cast<float>(pixels(now.w, scale)), static_cast<float>(pixels(now.h, scale)));
    if (wanted == director->getFrameSize()) return;
    Platform::getInstance()->resizeSurface(static_cast<int>(wanted.width), static_cast<int>(wanted.height));
}

void WebCanvas::addFrameTime(double intervalMs) {
    if (g_pinned > 0 || !scaler().addFrame(intervalMs)) return;
    log("Page: drawing at %.0f%% of the device's pixels (%.0f x %.0f)", 100.0 * scaler().getScale(),
        std::round(g_page.w * scaler().getScale()), std::round(g_page.h * scaler().getScale()));
}

float WebCanvas::getScale() { return g_pinned > 0 ? g_pinned : scaler().getScale(); }

void WebCanvas::pinScale(float scale) { g_pinned = scale > 0 ? std::min(scale, 1.0f) : 0; }

Size WebCanvas::displayPixels() {
    return Size(static_cast<float>(g_page.displayW), static_cast<float>(g_page.displayH));
}

// The screen the page fetched its pictures for; the render scale plays no part.
Size DisplayPixels::of(const Window&) { return WebCanvas::displayPixels(); }

}  // namespace engine

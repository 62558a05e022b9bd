#pragma once
// The canvas's own pixels in a page: the page's size in device pixels times the render scale
// that keeps frames at 60 a second (RenderScaler: fewer pixels on a slow GPU, the full
// device's where it keeps up). The page's CSS keeps the canvas the viewport's size at any
// scale, so touches and clicks land where they did. Before each frame the canvas follows the
// page (a resize, a rotation, another device pixel ratio) and the newest scale through
// Platform::resizeSurface: the fitting rule and every refit go through the director as for a
// resized window.
#include "engine/base/Geometry.h"

namespace engine {

class WebCanvas {
public:
    static void follow();                      // before each frame
    static void addFrameTime(double intervalMs);
    static float getScale();                   // the share of the device's pixels drawn
    // Tests: a fixed scale in (0, 1]; 0 or less gives the choice back to the frame times.
    static void pinScale(float scale);
    // The page's screen, or the page itself where it is larger, in device pixels: what the
    // page fetched its pictures for, whatever the render scale.
    static Size displayPixels();
};

}  // namespace engine

#pragma once
// How the design area is laid onto a frame of pixels. Frames shaped like a portrait phone,
// from 3:4 to 9:21, are covered edge to edge and the design overflow is cropped evenly.
// Any other frame (a landscape window, a strip) gets the largest centred viewport of the
// nearest shape in that range, and the rest of the frame is bars.
//
//   FrameFit fit = FrameFit::compute(Size(1280, 720), Size(480, 800));
//   // fit.viewport is 540 x 720 pixels from x = 370; fit.visible is 480 x 640 design units
#include "engine/base/Geometry.h"

namespace engine {

struct FrameFit {
    static constexpr float kWidestAspect = 3.0f / 4.0f;    // width / height
    static constexpr float kTallestAspect = 9.0f / 21.0f;

    Size frame;             // pixels, as given (at least 1 x 1)
    Rect viewport;          // pixels that show the game, origin at the frame's top-left
    float scale = 1;        // pixels per design unit
    Size visible;           // design units shown in the viewport
    Vec2 visibleOrigin;     // bottom-left of what is shown, in design units
    Vec2 offset;            // pixels from the frame's bottom-left corner to design (0, 0)

    bool hasBars() const;
    // Window pixel (origin top-left, y down) -> design units; false in the bars.
    bool pixelToDesign(const Vec2& windowPixel, Vec2* design) const;
    Vec2 designToPixel(const Vec2& design) const;   // window pixel, y down

    // Frame and design sizes below one pixel or unit (or not finite) are taken as 1.
    static FrameFit compute(const Size& framePixels, const Size& design);
};

}  // namespace engine

#pragma once
// How large the frame can grow, in pixels: the director is told it beside the frame size, and
// pictures are chosen for the larger of the two. Each backend answers: the desktop with the
// usable area of the window's display (the frame itself headless), a page with its screen.
#include "engine/base/Geometry.h"

namespace engine {
class Window;

class DisplayPixels {
public:
    static Size of(const Window& window);
};

}  // namespace engine

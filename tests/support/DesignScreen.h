#pragma once
// The director as most tests want it: freshly reset, the game's design size of 480 x 800,
// shown on a frame of the given size (the design size itself unless a test asks for a
// phone or a window of another shape).
#include "engine/base/Geometry.h"

namespace testsupport {

void useDesignScreen(const engine::Size& frame = engine::Size(480, 800));

}  // namespace testsupport

#pragma once
// One frame-stamped input of a replay; one line of text: "FRAME KIND [X Y | VALUE]", with
// KIND one of began, moved, ended, cancelled, tilt, back, background, foreground.
#include <string>
#include "engine/base/Geometry.h"

namespace engine {

struct RecordedInput {
    unsigned long frame = 0;
    std::string kind;
    Vec2 point;
    float value = 0;

    static bool hasPoint(const std::string& kind);      // the touch kinds carry X Y
    static bool isKnownKind(const std::string& kind);
};

}  // namespace engine

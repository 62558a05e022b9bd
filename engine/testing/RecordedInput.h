#pragma once
// One frame-stamped input of a replay; one line of text: "FRAME KIND [X Y] [VALUE]", with
// KIND one of began, moved, ended, cancelled (touches), tilt, back, background, foreground,
// navigate (VALUE: 0 up, 1 down, 2 left, 3 right), activate, menu, scroll (X Y VALUE).
#include <string>
#include "engine/base/Geometry.h"

namespace engine {

struct RecordedInput {
    unsigned long frame = 0;
    std::string kind;
    Vec2 point;
    float value = 0;

    static bool hasPoint(const std::string& kind);      // the touch kinds and scroll carry X Y
    static bool hasValue(const std::string& kind);      // tilt, navigate and scroll a VALUE
    static bool isKnownKind(const std::string& kind);
};

}  // namespace engine

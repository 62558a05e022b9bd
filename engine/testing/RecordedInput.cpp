#include "engine/testing/RecordedInput.h"

namespace engine {

bool RecordedInput::hasPoint(const std::string& kind) {
    return kind == "began" || kind == "moved" || kind == "ended";
}

bool RecordedInput::isKnownKind(const std::string& kind) {
    return hasPoint(kind) || kind == "cancelled" || kind == "tilt" || kind == "back" ||
           kind == "background" || kind == "foreground";
}

}  // namespace engine

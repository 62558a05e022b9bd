/*
 * Decides from the kind word whether an input carries a point, a value, both or neither, which
 * sets the fields of its line in the replay text; scroll alone has both.
 */
#include "engine/testing/RecordedInput.h"

namespace engine {

bool RecordedInput::hasPoint(const std::string& kind) {
    return kind == "began" || kind == "moved" || kind == "ended" || kind == "scroll";
}

bool RecordedInput::hasValue(const std::string& kind) {
    return kind == "tilt" || kind == "navigate" || kind == "scroll";
}

bool RecordedInput::isKnownKind(const std::string& kind) {
    return hasPoint(kind) || kind == "cancelled" || kind == "tilt" || kind == "back" ||
           kind == "background" || kind == "foreground" || kind == "navigate" || kind == "activate" ||
           kind == "menu" || kind == "scroll";
}

}  // namespace engine

/*
 * Turns the collected inputs into replay text, one line per input in recorded order, and writes
 * that text to a file, replacing what was there.
 */
#include "engine/testing/InputRecorder.h"
#include <cstdio>
#include <fstream>
#include "engine/base/Log.h"

namespace engine {

std::string InputRecorder::toText() const {
    std::string out;
    char buf[128];
    for (const RecordedInput& in : inputs_) {
        const bool point = RecordedInput::hasPoint(in.kind), value = RecordedInput::hasValue(in.kind);
        if (point && value) {
            // Nine significant digits are enough for a float to be read back as exactly the same
            // value.
            std::snprintf(buf, sizeof buf, "%lu %s %.9g %.9g %.9g\n", in.frame, in.kind.c_str(), in.point.x,
                          in.point.y, in.value);
        } else if (point) {
            std::snprintf(buf, sizeof buf, "%lu %s %.9g %.9g\n", in.frame, in.kind.c_str(), in.point.x,
                          in.point.y);
        } else if (value) {
            std::snprintf(buf, sizeof buf, "%lu %s %.9g\n", in.frame, in.kind.c_str(), in.value);
        } else {
            std::snprintf(buf, sizeof buf, "%lu %s\n", in.frame, in.kind.c_str());
        }
        out += buf;
    }
    return out;
}

bool InputRecorder::save(const std::string& path) const {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << toText();
    // Closing flushes the buffered text before the stream state is tested, so the one test covers
    // a failed open, write or flush.
    f.close();
    if (!f) {
        logError("InputRecorder: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine

#include "engine/testing/InputRecorder.h"
#include <cstdio>
#include <fstream>
#include "engine/base/Log.h"

namespace engine {

std::string InputRecorder::toText() const {
    std::string out;
    char buf[128];
    for (const RecordedInput& in : inputs_) {
        if (RecordedInput::hasPoint(in.kind)) {
            std::snprintf(buf, sizeof buf, "%lu %s %.9g %.9g\n", in.frame, in.kind.c_str(), in.point.x,
                          in.point.y);
        } else if (in.kind == "tilt") {
            std::snprintf(buf, sizeof buf, "%lu tilt %.9g\n", in.frame, in.value);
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
    f.close();
    if (!f) {
        logError("InputRecorder: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine

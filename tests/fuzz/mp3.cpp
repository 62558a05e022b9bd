// MP3 measurer on arbitrary bytes: never reads past the data, always ends, and never
// reports more playing time than the bytes could carry at the lowest bit rate.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include "engine/base/Log.h"
#include "world/CMP3Info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogLevel(engine::LogLevel::Silent);
    if (size > (1u << 20)) return 0;
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    CMP3Info info;
    info.Measure(stream);
    const float length = info.GetLength();
    if (!std::isfinite(length) || length < 0) std::abort();
    // Counted frames never overlap and hold at least their 4 header bytes.
    if (info.GetFrameCount() < 0 || static_cast<size_t>(info.GetFrameCount()) > size / 4) std::abort();
    // 8 kbit/s is the lowest rate: 1000 bytes a second at most.
    if (length > size / 1000.0 + 1e-3) std::abort();
    if (info.GetFrameCount() == 0 && (length != 0 || info.GetVersion() != 0 || info.GetLayer() != 0)) std::abort();
    if (info.GetFrameCount() > 0) {
        if (info.GetVersion() < 1 || info.GetVersion() > 3 || info.GetLayer() < 1 || info.GetLayer() > 3) std::abort();
        if (info.GetSampleRate() < 8000 || info.GetSampleRate() > 48000) std::abort();
    }
    return 0;
}

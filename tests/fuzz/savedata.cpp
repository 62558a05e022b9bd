// Save-file reader on arbitrary bytes: never crashes, and whatever it recovers is in range.
#include <cstdint>
#include <cstdlib>
#include "config/SaveDataReader.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogLevel(engine::LogLevel::Silent);
    {
        SaveDataReader reader;
        reader.read(reinterpret_cast<const char*>(data), size);
        if (reader.getPlayerMoney() < 0 || reader.getTotalSavestars() < 0 || reader.getHighScore() < 0 ||
            reader.getPlayerLevel() < 1 || !reader.getGuideItems() || !reader.getNormalItems())
            std::abort();
        if (!reader.isParsed() && reader.getLosses().empty()) std::abort();   // damage is always reported
    }
    engine::AutoreleasePool::getInstance()->drain();
    return 0;
}

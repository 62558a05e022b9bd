// CSV reader and settings loader on arbitrary bytes: never reads or writes past the data,
// never loops, and every delivered field respects the length limit.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "config/CsvParser.h"
#include "config/SysCfgManager.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogLevel(engine::LogLevel::Silent);
    if (size > (1u << 20)) return 0;
    // An exact-size owned copy, so any overread is caught and the owner path runs too.
    char* buffer = size ? new char[size] : nullptr;
    if (size) std::memcpy(buffer, data, size);
    const int skip = size ? data[0] % 3 : 0;
    {
        CsvParser parser(buffer, static_cast<int32_t>(size), true, skip);
        std::vector<std::string> fields;
        int32_t before = parser.getOffset();
        for (int rc; (rc = parser.readLine(fields)) > 0; before = parser.getOffset()) {
            if (parser.getOffset() != before + rc || parser.getOffset() > static_cast<int32_t>(size)) std::abort();
            for (const std::string& f : fields)
                if (f.size() > static_cast<size_t>(CsvParser::kMaxFieldLength)) std::abort();
        }
    }
    SysCfgManager::destroyInstanceForTests();
    SysCfgManager::create()->loadFromText(std::string(reinterpret_cast<const char*>(data), size));
    SysCfgManager::create()->isCfgOn("music");
    SysCfgManager::destroyInstanceForTests();
    return 0;
}

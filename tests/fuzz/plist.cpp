// Property-list reader on arbitrary bytes: must never crash, and whatever it accepts must
// write back into text that reads again to the same values.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    setLogLevel(LogLevel::Silent);
    std::string error;
    Dictionary* dict = PropertyList::parseDictionary(reinterpret_cast<const char*>(data), size, &error);
    if (dict) {
        std::string text = PropertyList::serialize(dict);
        Dictionary* again = PropertyList::parseDictionary(text.data(), text.size(), &error);
        if (!again || PropertyList::serialize(again) != text) std::abort();
        PropertyList::describe(again);
    } else if (error.empty()) {
        std::abort();   // a rejection must say why
    }
    AutoreleasePool::getInstance()->drain();
    return 0;
}

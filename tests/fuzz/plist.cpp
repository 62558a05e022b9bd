// Property-list reader on arbitrary bytes: must never crash, whatever it accepts must
// write back into text that a conforming reader takes (UTF-8, XML characters only) and that
// reads again to the same values, and the salvage of a damaged document never crashes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/XmlText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    setLogLevel(LogLevel::Silent);
    std::string error;
    Dictionary* dict = PropertyList::parseDictionary(reinterpret_cast<const char*>(data), size, &error);
    if (dict) {
        std::string text = PropertyList::serialize(dict);
        if (XmlText::findBadCharacter(text.data(), text.size()) != XmlText::kNone) std::abort();
        Dictionary* again = PropertyList::parseDictionary(text.data(), text.size(), &error);
        if (!again || PropertyList::serialize(again) != text) std::abort();
        PropertyList::describe(again);
    } else if (error.empty()) {
        std::abort();   // a rejection must say why
    } else {
        std::vector<std::string> losses;
        Dictionary* kept = PropertyList::salvageDictionary(reinterpret_cast<const char*>(data), size, &losses);
        if (losses.empty()) std::abort();   // a damaged document always reports what it lost
        if (kept) PropertyList::serialize(kept);
    }
    AutoreleasePool::getInstance()->drain();
    return 0;
}

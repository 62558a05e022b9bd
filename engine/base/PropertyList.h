#pragma once
#include <string>

namespace engine {
class Dictionary;
class Ref;

// XML property lists (<plist version="1.0">): dict, array, string, integer, real, true,
// false. Strings come back as String, integers as Integer, reals as Float, booleans as Bool.
namespace PropertyList {
    // nullptr plus *error set (when given) for malformed text or a root that is not a dict.
    Dictionary* parseDictionary(const char* data, size_t size, std::string* error = nullptr);
    std::string serialize(const Dictionary* dict);
    // Same, but fails (false, *error names the key path) on values a plist cannot hold.
    bool serialize(const Dictionary* dict, std::string* out, std::string* error);
    std::string describe(const Ref* value);   // indented debug dump of any value
}

}  // namespace engine

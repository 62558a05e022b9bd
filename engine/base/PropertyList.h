#pragma once
#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Ref;

// XML property lists (<plist version="1.0">): dict, array, string, integer, real, true,
// false. Strings come back as String, integers as Integer (64 bits), reals as Float,
// booleans as Bool. Documents in UTF-8, UTF-16, US-ASCII or ISO-8859-1 are read; what is
// written is always UTF-8 that a conforming reader accepts.
namespace PropertyList {
    // nullptr plus *error set (when given) for malformed text or a root that is not a dict;
    // the reason names the line.
    Dictionary* parseDictionary(const char* data, size_t size, std::string* error = nullptr);
    // For a damaged document (a save cut short, a bad value): every value that still reads
    // whole is kept under its key; one that is cut off or unreadable is left out, and each
    // fault goes into *losses (empty for a sound document). nullptr when not even the root
    // dictionary can be found.
    Dictionary* salvageDictionary(const char* data, size_t size, std::vector<std::string>* losses);
    std::string serialize(const Dictionary* dict);
    // Same, but fails (false, *error names the key path) on values a plist cannot hold.
    bool serialize(const Dictionary* dict, std::string* out, std::string* error);
    std::string describe(const Ref* value);   // indented debug dump of any value
}

}  // namespace engine

/*
 * Builds autoreleased text objects and parses numbers and truth values out of their text on every
 * call, caching nothing. Both factories end in create(), so a caller that keeps the result past
 * the frame must retain it.
 */
#include "engine/base/String.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace engine {

String* String::create(const std::string& s) {
    auto* str = new String(s);
    str->autorelease();
    return str;
}

String* String::createWithFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // One pass uses up a va_list, so the measuring call gets a copy and args stays fresh for the
    // writing call.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        // The extra byte takes the terminating NUL, which the second resize cuts off: for "abc"
        // the size goes 4, then 3.
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(&text[0], text.size(), fmt, args);
        text.resize(n);
    }
    va_end(args);
    return create(text);
}

// Leading-number parses (like atoi/atof): "12abc" is 12, "abc" is 0.
int String::intValue() const { return static_cast<int>(std::strtol(s_.c_str(), nullptr, 10)); }
unsigned int String::uintValue() const {
    return static_cast<unsigned int>(std::strtoul(s_.c_str(), nullptr, 10));
}
float String::floatValue() const { return std::strtof(s_.c_str(), nullptr); }
double String::doubleValue() const { return std::strtod(s_.c_str(), nullptr); }

bool String::boolValue() const {
    const char* c = s_.c_str();
    if (strcasecmp(c, "true") == 0 || strcasecmp(c, "yes") == 0) return true;
    return doubleValue() != 0.0;
}

bool String::isEqual(const Ref* other) const {
    auto* o = dynamic_cast<const String*>(other);
    return o && o->s_ == s_;
}

}  // namespace engine

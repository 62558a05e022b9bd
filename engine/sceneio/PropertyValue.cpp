/*
 * Holds one value tagged with its type, made by a from function or by parse(), and converts it on
 * reading. The tag decides which field counts; the others keep their defaults. parse() is strict
 * and refuses text with trailing characters, while the as functions are lenient and fall back to 0
 * or false for strings they cannot read.
 */
#include "engine/sceneio/PropertyValue.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

PropertyValue PropertyValue::fromInt(int v) {
    PropertyValue p;
    p.type_ = Type::Int;
    p.i_ = v;
    return p;
}

PropertyValue PropertyValue::fromFloat(float v) {
    PropertyValue p;
    p.type_ = Type::Float;
    p.f_ = v;
    return p;
}

PropertyValue PropertyValue::fromBool(bool v) {
    PropertyValue p;
    p.type_ = Type::Bool;
    p.b_ = v;
    return p;
}

PropertyValue PropertyValue::fromString(const std::string& v) {
    PropertyValue p;
    p.type_ = Type::String;
    p.s_ = v;
    return p;
}

bool PropertyValue::parse(const std::string& type, const std::string& text, PropertyValue* out) {
    if (type == "string") {
        *out = fromString(text);
        return true;
    }
    if (type == "bool") {
        if (text == "true" || text == "1") { *out = fromBool(true); return true; }
        if (text == "false" || text == "0") { *out = fromBool(false); return true; }
        return false;
    }
    // Without this test, strtol and strtof would stop at once on the terminating zero and empty
    // text would pass as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // The conversions set errno on a range error but do not clear it, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    if (type == "int") {
        long v = std::strtol(text.c_str(), &end, 10);
        // Out-of-range numbers are refused rather than silently wrapped.
        if (*end != '\0' || errno == ERANGE || v < -2147483647L - 1 || v > 2147483647L) return false;
        *out = fromInt(static_cast<int>(v));
        return true;
    }
    if (type == "float") {
        float v = std::strtof(text.c_str(), &end);
        // strtof accepts "inf" and "nan", hence the isfinite test.
        if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
        *out = fromFloat(v);
        return true;
    }
    return false;
}

int PropertyValue::asInt() const {
    switch (type_) {
        case Type::Int: return i_;
        // Truncates toward zero: 2.7 gives 2 and -2.7 gives -2.
        case Type::Float: return static_cast<int>(f_);
        case Type::Bool: return b_ ? 1 : 0;
        case Type::String: return std::atoi(s_.c_str());
    }
    return 0;
}

float PropertyValue::asFloat() const {
    switch (type_) {
        case Type::Int: return static_cast<float>(i_);
        case Type::Float: return f_;
        case Type::Bool: return b_ ? 1.f : 0.f;
        case Type::String: return std::strtof(s_.c_str(), nullptr);
    }
    return 0;
}

bool PropertyValue::asBool() const {
    switch (type_) {
        case Type::Int: return i_ != 0;
        case Type::Float: return f_ != 0;
        case Type::Bool: return b_;
        // Stricter than for numbers: the string "2" is false, though the int 2 is true.
        case Type::String: return s_ == "true" || s_ == "1";
    }
    return false;
}

std::string PropertyValue::asString() const {
    switch (type_) {
        case Type::Int: return std::to_string(i_);
        case Type::Float: {
            char buf[32];
            // %g keeps six significant digits, so 1234567 becomes "1.23457e+06".
            std::snprintf(buf, sizeof buf, "%g", f_);
            return buf;
        }
        case Type::Bool: return b_ ? "true" : "false";
        case Type::String: return s_;
    }
    return "";
}

}  // namespace engine

#pragma once
// A typed value of a scene file's custom property: int, float, bool or string.
#include <string>

namespace engine {

class PropertyValue {
public:
    enum class Type { Int, Float, Bool, String };

    PropertyValue() = default;
    static PropertyValue fromInt(int v);
    static PropertyValue fromFloat(float v);
    static PropertyValue fromBool(bool v);
    static PropertyValue fromString(const std::string& v);
    // Parses text as the named type ("int", "float", "bool", "string"); false when the
    // type is unknown or the text does not hold a value of it.
    static bool parse(const std::string& type, const std::string& text, PropertyValue* out);

    Type getType() const { return type_; }
    // Conversions between the kinds, so a reader need not care how the file typed it.
    int asInt() const;
    float asFloat() const;
    bool asBool() const;
    std::string asString() const;

private:
    Type type_ = Type::Int;
    int i_ = 0;
    float f_ = 0;
    bool b_ = false;
    std::string s_;
};

}  // namespace engine

#pragma once
// Small helpers shared by the containers and the property-list code: shortest number
// text that reads back to the same value, text of a boxed value, and deep copies.
#include <string>

namespace engine {
class Ref;

namespace ValueHelpers {
    std::string formatFloat(float v);     // "0.1", "3", "1e+20": round-trips through strtof
    std::string formatDouble(double v);
    // Text of a String, Integer, Float, Double or Bool; false for containers and others.
    bool textOf(const Ref* value, std::string* out);
    // New object (+1, not autoreleased) for boxed values and containers; other objects are
    // shared (retained) because they cannot be copied.
    Ref* cloneValue(Ref* value);
}

}  // namespace engine

/*
 * Turns boxed values into text and into copies, finding the kind of value by trying one
 * dynamic_cast after another. textOf() sends floats and doubles through the two formatters, which
 * add digits until the text parses back to the same number. cloneValue() rebuilds scalars itself
 * and leaves containers to their own clone().
 */
#include "engine/base/ValueHelpers.h"
#include <cstdio>
#include <cstdlib>
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"

namespace engine {
namespace ValueHelpers {

std::string formatFloat(float v) {
    char buf[48];
    // Nine significant digits tell any two floats apart, so a finite value has matched by the last
    // pass; 0.1f already matches at 6 and gives "0.1". NaN equals nothing and simply runs through
    // every precision.
    for (int precision = 6; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

std::string formatDouble(double v) {
    char buf[48];
    // Seventeen digits do the same for doubles: 0.1 + 0.2 needs them all and gives
    // "0.30000000000000004".
    for (int precision = 6; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}

bool textOf(const Ref* value, std::string* out) {
    if (auto s = dynamic_cast<const String*>(value)) {
        *out = s->getString();
    } else if (auto i = dynamic_cast<const Integer*>(value)) {
        *out = std::to_string(i->getValue());
    } else if (auto f = dynamic_cast<const Float*>(value)) {
        *out = formatFloat(f->getValue());
    } else if (auto d = dynamic_cast<const Double*>(value)) {
        *out = formatDouble(d->getValue());
    } else if (auto b = dynamic_cast<const Bool*>(value)) {
        *out = b->getValue() ? "true" : "false";
    } else {
        // A null value ends here too, and *out keeps its old content, so callers must test the
        // result.
        return false;
    }
    return true;
}

Ref* cloneValue(Ref* value) {
    if (!value) return nullptr;
    Ref* copy = nullptr;
    if (auto s = dynamic_cast<String*>(value)) {
        copy = new String(s->getString());
    } else if (auto i = dynamic_cast<Integer*>(value)) {
        copy = new Integer(i->getValue());
    } else if (auto f = dynamic_cast<Float*>(value)) {
        copy = new Float(f->getValue());
    } else if (auto d = dynamic_cast<Double*>(value)) {
        copy = new Double(d->getValue());
    } else if (auto b = dynamic_cast<Bool*>(value)) {
        copy = new Bool(b->getValue());
    } else if (auto a = dynamic_cast<Array*>(value)) {
        copy = a->clone();
        copy->retain();   // clone() hands out an autoreleased copy; this function returns +1
    } else if (auto dict = dynamic_cast<Dictionary*>(value)) {
        copy = dict->clone();
        copy->retain();
    } else {
        value->retain();
        copy = value;
    }
    return copy;
}

}  // namespace ValueHelpers
}  // namespace engine

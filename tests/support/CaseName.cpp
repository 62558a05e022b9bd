/*
 * Builds test-case names: num spells out a minus sign, and caseName replaces what is neither
 * letter nor digit, so "minus 0.5" becomes "minus_0_5" and empty words become "none".
 */
#include "support/CaseName.h"

#include <cctype>
#include <cstdio>

namespace testsupport {

std::string caseName(const std::string& words) {
    std::string name = words.empty() ? "none" : words;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

std::string num(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value < 0 ? -value : value);
    return value < 0 ? std::string("minus ") + buf : std::string(buf);
}

}  // namespace testsupport

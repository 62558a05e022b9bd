#pragma once
#include <string>
#include "engine/base/Ref.h"

namespace engine {

// A boxed text value. Property-list numbers are kept as decimal text and parsed on read,
// so the numeric accessors parse the text (0 when it is not a number).
class String : public Ref {
public:
    static String* create(const std::string& s);
    static String* createWithFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    const std::string& getString() const { return s_; }
    const char* getCString() const { return s_.c_str(); }
    size_t length() const { return s_.size(); }
    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;   // "true", "yes" or a non-zero number
    bool isEqual(const Ref* other) const;

    explicit String(std::string s) : s_(std::move(s)) {}

private:
    std::string s_;
};

}  // namespace engine

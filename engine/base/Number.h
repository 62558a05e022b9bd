#pragma once
#include <cstdint>
#include "engine/base/Ref.h"

namespace engine {

// Boxed numbers and booleans for containers.
// Integers hold 64 bits, the range a property list may carry; callers that keep an int
// ask intValue(), which refuses what does not fit instead of wrapping it.
class Integer : public Ref {
public:
    static Integer* create(int64_t v);
    int64_t getValue() const { return v_; }
    bool intValue(int* out) const;   // false (out untouched) outside the 32-bit range
    explicit Integer(int64_t v) : v_(v) {}
private:
    int64_t v_;
};

class Float : public Ref {
public:
    static Float* create(float v);
    float getValue() const { return v_; }
    explicit Float(float v) : v_(v) {}
private:
    float v_;
};

class Double : public Ref {
public:
    static Double* create(double v);
    double getValue() const { return v_; }
    explicit Double(double v) : v_(v) {}
private:
    double v_;
};

class Bool : public Ref {
public:
    static Bool* create(bool v);
    bool getValue() const { return v_; }
    explicit Bool(bool v) : v_(v) {}
private:
    bool v_;
};

}  // namespace engine

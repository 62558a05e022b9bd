#pragma once
#include "engine/base/Ref.h"

namespace engine {

// Boxed numbers and booleans for containers.
class Integer : public Ref {
public:
    static Integer* create(int v);
    int getValue() const { return v_; }
    explicit Integer(int v) : v_(v) {}
private:
    int v_;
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

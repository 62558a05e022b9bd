#pragma once
// Rotates a node by an angle (degrees, clockwise) over time.
#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);
    bool initWithDuration(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    RotateBy() = default;
    float delta_ = 0;
    float start_ = 0;
};

// Rotates a node to an absolute angle by the shorter way round.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }

protected:
    RotateTo() = default;
    float end_ = 0;
};

}  // namespace engine

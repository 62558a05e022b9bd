#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/actions/RotateBy.h"

namespace engine {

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

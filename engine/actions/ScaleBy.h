#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies a node's scale by the given factors over time.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

protected:
    ScaleBy() = default;
};

}  // namespace engine

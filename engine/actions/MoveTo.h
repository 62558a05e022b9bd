#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/actions/MoveBy.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves a node to an absolute position over time.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

protected:
    MoveTo() = default;
    Vec2 endPosition_;
};

}  // namespace engine

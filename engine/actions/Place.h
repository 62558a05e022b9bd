#pragma once
// Puts the target at a position at once, inside sequences.
#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
protected:
    Place() = default;
    Vec2 position_;
};

}  // namespace engine

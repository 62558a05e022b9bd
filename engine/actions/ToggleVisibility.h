#pragma once
// Flips the target's visibility, inside sequences.
#include "engine/actions/ActionInstant.h"

namespace engine {

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
protected:
    ToggleVisibility() = default;
};

}  // namespace engine

#pragma once
// Hides the target, inside sequences.
#include "engine/actions/ActionInstant.h"

namespace engine {

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;   // a Show
protected:
    Hide() = default;
};

}  // namespace engine

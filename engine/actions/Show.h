#pragma once
// Makes the target visible, inside sequences.
#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;   // a Hide
protected:
    Show() = default;
};

}  // namespace engine

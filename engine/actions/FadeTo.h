#pragma once
// Changes a node's opacity to a value over time (FadeIn and FadeOut build on it).
#include <cstdint>
#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    FadeTo() = default;
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

}  // namespace engine

#pragma once
// Fades a node out to transparent over time.
#include <cstdint>
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;   // a FadeIn
protected:
    FadeOut() = default;
};

}  // namespace engine

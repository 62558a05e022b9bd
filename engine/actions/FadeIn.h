#pragma once
// Fades a node in to full opacity over time.
#include <cstdint>
#include "engine/actions/ActionInterval.h"
#include "engine/actions/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;   // a FadeOut
protected:
    FadeIn() = default;
};

}  // namespace engine

/*
 * A FadeTo with its end value fixed at 255, starting from whatever opacity the node has then.
 */
#include "engine/actions/FadeIn.h"
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/actions/FadeOut.h"
#include "engine/scene/Node.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    return finishCreate(a, a->initWithDuration(duration, uint8_t(255)));
}

FadeIn* FadeIn::clone() const { return create(duration_); }
// Fades to 0, not to the opacity before the fade-in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

}  // namespace engine

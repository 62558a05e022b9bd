/*
 * A FadeTo with its end value fixed at 0, starting from whatever opacity the node has then.
 */
#include "engine/actions/FadeOut.h"
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/actions/FadeIn.h"
#include "engine/scene/Node.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    return finishCreate(a, a->initWithDuration(duration, uint8_t(0)));
}

FadeOut* FadeOut::clone() const { return create(duration_); }
// Fades to 255, not to the opacity before the fade-out.
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace engine

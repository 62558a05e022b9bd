/*
 * Resets the shared director first, then gives it the caller's frame and the fixed design size.
 */
#include "support/DesignScreen.h"

#include "engine/scene/Director.h"

namespace testsupport {

void useDesignScreen(const engine::Size& frame) {
    engine::Director* d = engine::Director::getInstance();
    d->reset();
    d->setFrameSize(frame);
    d->setDesignResolutionSize(480, 800);
}

}  // namespace testsupport

/*
 * Enables touches in init and claims each one offered to it.
 */
#include "hud/NoTouchLayer.h"

using namespace engine;

NoTouchLayer* NoTouchLayer::create() {
    return createAutoreleased(new NoTouchLayer(), &NoTouchLayer::init);
}

bool NoTouchLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void NoTouchLayer::registerWithTouchDispatcher() {
    // Priority and swallowing are set before the base class registers the layer with them.
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    Layer::registerWithTouchDispatcher();
}

bool NoTouchLayer::onTouchBegan(Touch* touch) {
    (void)touch;
    return true;
}

/*
 * Keeps a layer's touch registration in step with two states, running and touch-enabled: the
 * dispatcher is told only while both hold. Setters store their value first, so one called off
 * stage takes effect when onEnter registers. Tilt and keypad settings are plain flags with no
 * registration.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {
TouchDispatcher* dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
}  // namespace

Layer::Layer() = default;

Layer::~Layer() {
    // Never leave a dangling delegate behind, whatever path destroyed the layer.
    dispatcher()->removeDelegate(this);
}

Layer* Layer::create() { return createAutoreleased(new Layer(), &Layer::init); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!running_) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        dispatcher()->removeDelegate(this);
    }
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (running_ && touchEnabled_) dispatcher()->setPriority(priority, this);
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    if (running_ && touchEnabled_) {
        // Swallowing is passed only at registration, so a change means registering anew, through
        // the virtual method so that an override still decides.
        dispatcher()->removeDelegate(this);
        registerWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    dispatcher()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }

void Layer::setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }

void Layer::onEnter() {
    // Node::onEnter enters the children, so this layer registers before any layer inside it.
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    // Leaves the dispatcher before the children exit, while running_ is still true.
    if (touchEnabled_) dispatcher()->removeDelegate(this);
    Node::onExit();
}

}  // namespace engine

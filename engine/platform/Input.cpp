#include "engine/platform/Input.h"

#include <algorithm>
#include "engine/base/RefPtr.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/FocusHandler.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {
RefPtr<Touch> g_touch;   // the finger currently down, if any
}  // namespace

Input* Input::getInstance() {
    static Input* instance = new Input();
    return instance;
}

void Input::injectTouchBegan(const Vec2& p) { queue_.push_back({Kind::Began, p, 0}); }
void Input::injectTouchMoved(const Vec2& p) { queue_.push_back({Kind::Moved, p, 0}); }
void Input::injectTouchEnded(const Vec2& p) { queue_.push_back({Kind::Ended, p, 0}); }
void Input::injectTouchCancelled() { queue_.push_back({Kind::Cancelled, Vec2(), 0}); }
void Input::injectTilt(float x) { queue_.push_back({Kind::Tilt, Vec2(), x}); }
void Input::injectBackKey() { queue_.push_back({Kind::Back, Vec2(), 0}); }
void Input::injectBackground() { queue_.push_back({Kind::Background, Vec2(), 0}); }
void Input::injectForeground() { queue_.push_back({Kind::Foreground, Vec2(), 0}); }
void Input::injectNavigate(int direction) { queue_.push_back({Kind::Navigate, Vec2(), static_cast<float>(direction)}); }
void Input::injectActivate() { queue_.push_back({Kind::Activate, Vec2(), 0}); }
void Input::injectMenuKey() { queue_.push_back({Kind::Menu, Vec2(), 0}); }
void Input::injectScroll(const Vec2& p, float amount) { queue_.push_back({Kind::Scroll, p, amount}); }

void Input::setTiltKey(int direction, bool down) {
    if (direction < 0) keyLeft_ = down ? 1 : 0;
    if (direction > 0) keyRight_ = down ? 1 : 0;
    keyRamp_ = true;
}

void Input::advanceTiltRamp(float dt) {
    // An injected sample holds like an accelerometer reading; only keys ramp.
    if (!keyRamp_) return;
    const float target = static_cast<float>(keyRight_ - keyLeft_);
    if (tilt_ == target) {
        keyRamp_ = keyLeft_ || keyRight_;
        return;
    }
    // Keys ramp toward the target so a tap steers gently and a hold steers fully.
    const float step = dt / kTiltRampSeconds;
    if (tilt_ < target) {
        tilt_ = std::min(target, tilt_ + step);
    } else {
        tilt_ = std::max(target, tilt_ - step);
    }
    queue_.push_back({Kind::Tilt, Vec2(), tilt_});
}

void Input::dispatchPending(float dt) {
    advanceTiltRamp(dt);
    // Delivery may inject more (a script hook, a handler); those wait for the next frame.
    std::vector<Event> events;
    events.swap(queue_);
    if (!events.empty()) Redraw::request();   // a press, a tilt: the screen answers it
    for (const Event& e : events) deliver(e);
}

namespace {
const char* kindName(int kind) {
    static const char* const names[] = {"began", "moved",  "ended",    "cancelled", "tilt", "back",
                                        "background", "foreground", "navigate", "activate", "menu", "scroll"};
    return names[kind];
}
}  // namespace

void Input::deliver(const Event& e) {
    if (deliveryHook_) deliveryHook_(kindName(static_cast<int>(e.kind)), e.point, e.value);
    Director* director = Director::getInstance();
    TouchDispatcher* touches = director->getTouchDispatcher();
    switch (e.kind) {
    case Kind::Began:
        // A screen that is already leaving takes no new touch: a second quick tap on its
        // close button would close the screen beneath too (and, on the last one, the game).
        if (director->getStackTop() != director->getRunningScene()) break;
        if (FocusHandler* focus = director->getFocusHandler()) focus->pointerUsed();
        if (g_touch) touches->touchCancelled(g_touch.get());   // one finger at a time
        g_touch = RefPtr<Touch>(new Touch(++touchId_, e.point));
        g_touch->release();   // the RefPtr keeps the only reference
        touchDown_ = true;
        touches->touchBegan(g_touch.get());
        break;
    case Kind::Moved:
        if (!g_touch) break;
        g_touch->moveTo(e.point);
        touches->touchMoved(g_touch.get());
        break;
    case Kind::Ended:
        if (!g_touch) break;
        g_touch->moveTo(e.point);
        touches->touchEnded(g_touch.get());
        g_touch.reset();
        touchDown_ = false;
        break;
    case Kind::Cancelled:
        if (!g_touch) break;
        touches->touchCancelled(g_touch.get());
        g_touch.reset();
        touchDown_ = false;
        break;
    case Kind::Tilt:
        tilt_ = e.value;
        director->dispatchAcceleration(e.value, 0, -1);
        break;
    case Kind::Back:
        director->dispatchKeyBack();
        break;
    case Kind::Menu:
        director->dispatchKeyMenu();
        break;
    case Kind::Navigate:
        director->dispatchNavigate(static_cast<int>(e.value));
        break;
    case Kind::Activate:
        director->dispatchActivate();
        break;
    case Kind::Scroll:
        director->dispatchScroll(e.point, e.value);
        break;
    case Kind::Background:
        if (Platform::getInstance()->isInBackground()) break;
        Platform::getInstance()->setBackground(true);
        if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
        break;
    case Kind::Foreground:
        if (!Platform::getInstance()->isInBackground()) break;
        Platform::getInstance()->setBackground(false);
        if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
        break;
    }
}

void Input::reset() {
    queue_.clear();
    g_touch.reset();
    touchDown_ = false;
    tilt_ = 0;
    keyLeft_ = keyRight_ = 0;
    keyRamp_ = false;
}

}  // namespace engine

#pragma once
// Every input of the game goes through here: the SDL pump and test scripts inject the
// same events. They are queued and handed out by dispatchPending() at the start of a
// frame (the director calls it), so nothing reaches game code in the middle of an update.
#include <functional>
#include <vector>
#include "engine/base/Geometry.h"

namespace engine {

class Input {
public:
    static Input* getInstance();

    // Single touch, in design units of the running scene.
    void injectTouchBegan(const Vec2& designPoint);
    void injectTouchMoved(const Vec2& designPoint);
    void injectTouchEnded(const Vec2& designPoint);
    void injectTouchCancelled();
    // Tilt in g along x (-1 left .. 1 right); delivered as one accelerometer sample.
    void injectTilt(float x);
    void injectBackKey();
    void injectBackground();   // the application goes to the background
    void injectForeground();   // and comes back
    // Menu keys: an arrow or d-pad direction (a FocusDirection, 0 up .. 3 right), Enter or a
    // gamepad's A, a gamepad's Start; the mouse wheel at a design point (> 0 scrolls up).
    void injectNavigate(int direction);
    void injectActivate();
    void injectMenuKey();
    void injectScroll(const Vec2& designPoint, float amount);

    // Keyboard tilt (arrows, A/D): held keys ramp the tilt to +-1 over kTiltRampSeconds.
    static constexpr float kTiltRampSeconds = 0.15f;
    void setTiltKey(int direction, bool down);   // direction -1 left, +1 right
    float getTilt() const { return tilt_; }

    // Delivers queued events: touches to the touch dispatcher (unless it is blocked),
    // tilt and back key to the enabled layers of the running scene, background and
    // foreground to the application. dt advances the keyboard tilt ramp.
    void dispatchPending(float dt);
    bool hasPending() const { return !queue_.empty(); }
    bool isTouchDown() const { return touchDown_; }
    void reset();   // drops queued events and state (tests)

    // Sees every event as it is delivered, with the kind as replays name it ("began",
    // "moved", "ended", "cancelled", "tilt", "back", "background", "foreground",
    // "navigate", "activate", "menu", "scroll").
    using DeliveryHook = std::function<void(const char* kind, const Vec2& point, float value)>;
    void setDeliveryHook(DeliveryHook hook) { deliveryHook_ = std::move(hook); }

private:
    enum class Kind { Began, Moved, Ended, Cancelled, Tilt, Back, Background, Foreground, Navigate, Activate, Menu, Scroll };
    struct Event {
        Kind kind;
        Vec2 point;
        float value = 0;
    };
    Input() = default;
    void deliver(const Event& e);
    void advanceTiltRamp(float dt);

    std::vector<Event> queue_;
    bool touchDown_ = false;
    int touchId_ = 0;
    float tilt_ = 0;
    int keyLeft_ = 0, keyRight_ = 0;
    bool keyRamp_ = false;   // the keys own the tilt until it settles with none held
    DeliveryHook deliveryHook_;
};

}  // namespace engine

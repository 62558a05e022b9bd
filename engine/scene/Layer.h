#pragma once
#include "engine/scene/Node.h"
#include "engine/scene/TouchDelegate.h"

namespace engine {

// Tilt sample from the accelerometer (or the arrow keys in a window), in g.
struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

// A full-screen node that can receive touches, tilt, the back and menu keys and the mouse
// wheel while it is running.
// Touch: registered with the TouchDispatcher on enter when touch is enabled, removed on exit.
// The default registration is a targeted delegate at priority 0 that does not swallow;
// override registerWithTouchDispatcher() to choose another priority or swallowing.
class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();
    ~Layer() override;
    bool init() override;
    const char* getClassName() const override { return "Layer"; }
    Layer* asLayer() override { return this; }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);         // lower numbers are served first
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    virtual void registerWithTouchDispatcher();

    virtual void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }
    virtual void didAccelerate(const Acceleration& a) { (void)a; }

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}             // a gamepad's Start: pauses a run

    // A modal layer (a dialog), while running, alone receives the back and menu keys and
    // holds the keyboard focus: nothing beneath it reacts.
    void setModal(bool modal) { modal_ = modal; }
    bool isModal() const { return modal_; }

    // Whether the keyboard focus may visit the buttons inside this layer. Inherit takes the
    // nearest ancestor layer's answer (a run turns it off so that the arrows steer).
    enum class FocusMode { Inherit, On, Off };
    void setFocusMode(FocusMode mode) { focusMode_ = mode; }
    FocusMode getFocusMode() const { return focusMode_; }

    // The mouse wheel at a world point; amount > 0 scrolls toward the top. True when used.
    virtual bool scrollWheel(const Vec2& worldPoint, float amount) {
        (void)worldPoint;
        (void)amount;
        return false;
    }

    void onEnter() override;
    void onExit() override;

protected:
    Layer();

private:
    bool touchEnabled_ = false;
    bool accelerometerEnabled_ = false;
    bool keypadEnabled_ = false;
    bool swallowsTouches_ = false;
    bool modal_ = false;
    FocusMode focusMode_ = FocusMode::Inherit;
    int touchPriority_ = 0;
};

}  // namespace engine

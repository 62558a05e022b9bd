#pragma once
// Receives the menu keys of the keyboard and the gamepad for the running scene: the arrows
// move a visible focus between its buttons, Enter presses the focused one. The director
// forwards them here and draws the focus over each frame; engine/ui's FocusNavigator is the
// one the game installs (the director does not own it).
namespace engine {
class Renderer;
class Scene;

enum class FocusDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

class FocusHandler {
public:
    virtual ~FocusHandler() = default;
    virtual void navigate(Scene* running, FocusDirection direction) = 0;
    virtual void activate(Scene* running) = 0;
    virtual void pointerUsed() = 0;                      // a touch or a click: hide the focus
    virtual void draw(Renderer& renderer, Scene* running) = 0;   // after the scene, on top
};

}  // namespace engine

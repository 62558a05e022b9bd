#pragma once
// Gamepads through SDL's GameController API, plugged in before or during play: the d-pad
// and the left stick steer in a run and move the menu focus, A presses, B goes back, Start
// pauses. Unplugging a pad in use pauses a run as losing the window's focus does.
union SDL_Event;

namespace engine {

class GamepadInput {
public:
    static constexpr float kStickDeadZone = 0.2f;    // of the stick's travel
    static constexpr float kStickMenuStep = 0.6f;    // a push this far moves the focus once
    static constexpr float kStickMenuRearm = 0.3f;   // and back within this to move again

    // Starts SDL's game controller subsystem (also for virtual pads in headless tests).
    static bool start();
    static bool isStarted();
    // Handles the event when it is a gamepad's; true when it was.
    static bool handle(const SDL_Event& e);
    static int getOpenCount();
    static void stop();   // closes every pad (platform shutdown)

    // The tilt a stick position gives: 0 inside the dead zone, then rising to +-1.
    static float stickToTilt(float axis);
};

}  // namespace engine

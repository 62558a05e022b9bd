/*
 * Turns SDL's controller events into calls on Input, which queues what it is given, except the
 * d-pad's tilt keys, until dispatchPending(). handle() is the way in: device events grow and
 * shrink g_pads, and button and axis events go on only when padFor() finds their pad there. The
 * per-pad state in Pad thins the stick's stream of samples into tilts and single focus moves.
 */
#include "engine/platform/GamepadInput.h"

#include <SDL.h>
#include <cmath>
#include <vector>
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/scene/FocusHandler.h"

namespace engine {
namespace {

struct Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    float tilt = 0;            // what the stick last gave
    int menuX = 0, menuY = 0;  // a stick push that already moved the focus, per axis
};
std::vector<Pad> g_pads;

// The pointer goes into g_pads, so it holds only until open() or close() changes the vector.
Pad* padFor(SDL_JoystickID id) {
    for (Pad& p : g_pads)
        if (p.id == id) return &p;
    return nullptr;
}

void open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        logWarning("Gamepad: cannot open pad %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL counts opens of one device and hands back the same controller, so this close drops only
    // the extra count and the listed pad stays usable.
    if (padFor(id)) {   // already open (the added event repeats one seen at start)
        SDL_GameControllerClose(c);
        return;
    }
    g_pads.push_back({c, id});
    log("Gamepad: %s plugged in", SDL_GameControllerName(c));
}

void close(SDL_JoystickID id) {
    for (size_t i = 0; i < g_pads.size(); ++i) {
        if (g_pads[i].id != id) continue;
        log("Gamepad: unplugged");
        SDL_GameControllerClose(g_pads[i].controller);
        g_pads.erase(g_pads.begin() + static_cast<long>(i));
        // Like a window losing focus: a run pauses, other screens stay as they are.
        Input* input = Input::getInstance();
        // Releasing the keys also turns Input's ramp on, so a tilt the stick left behind, say 0.8,
        // runs back to 0 over the next frames instead of holding.
        input->setTiltKey(-1, false);
        input->setTiltKey(1, false);
        // Background has to be queued first: Input ignores a foreground event unless the platform
        // is in the background.
        input->injectBackground();
        input->injectForeground();
        return;
    }
}

void button(Uint8 b, bool down) {
    Input* input = Input::getInstance();
    switch (b) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: {
        const bool left = b == SDL_CONTROLLER_BUTTON_DPAD_LEFT;
        input->setTiltKey(left ? -1 : 1, down);
        if (down) input->injectNavigate(static_cast<int>(left ? FocusDirection::Left : FocusDirection::Right));
        break;
    }
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        if (down) input->injectNavigate(static_cast<int>(FocusDirection::Up));
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        if (down) input->injectNavigate(static_cast<int>(FocusDirection::Down));
        break;
    case SDL_CONTROLLER_BUTTON_A:
        if (down) input->injectActivate();
        break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
        if (down) input->injectBackKey();
        break;
    case SDL_CONTROLLER_BUTTON_START:
        if (down) input->injectMenuKey();
        break;
    default: break;
    }
}

// One focus move per push of the stick past kStickMenuStep; it must come back first.
void stickMenu(int* held, float v, FocusDirection negative, FocusDirection positive) {
    if (std::fabs(v) < GamepadInput::kStickMenuRearm) {
        *held = 0;
        return;
    }
    const int side = v < 0 ? -1 : 1;
    // A stick going 0.7, 0.5, 0.65 moves the focus once, as 0.5 is not back within the rearm
    // range. Swinging straight from 0.7 to -0.7 moves it again, because the side differs from the
    // held one.
    if (std::fabs(v) < GamepadInput::kStickMenuStep || *held == side) return;
    *held = side;
    Input::getInstance()->injectNavigate(static_cast<int>(side < 0 ? negative : positive));
}

void axis(Pad& pad, Uint8 which, Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1.
    const float v = std::max(-1.f, raw / 32767.f);
    if (which == SDL_CONTROLLER_AXIS_LEFTX) {
        const float tilt = GamepadInput::stickToTilt(v);
        // Samples hold like an accelerometer's: send one only when the stick really moved.
        if (std::fabs(tilt - pad.tilt) > 0.02f || (tilt == 0 && pad.tilt != 0)) {
            // Kept only for samples sent, so slow drift adds up: after 0.50, a 0.51 is dropped but
            // 0.53 goes out.
            pad.tilt = tilt;
            Input::getInstance()->injectTilt(tilt);
        }
        stickMenu(&pad.menuX, v, FocusDirection::Left, FocusDirection::Right);
    } else if (which == SDL_CONTROLLER_AXIS_LEFTY) {
        stickMenu(&pad.menuY, v, FocusDirection::Up, FocusDirection::Down);   // y grows downward
    }
}

}  // namespace

// Rescales the travel beyond the dead zone so the tilt starts from 0 at its edge without a jump:
// 0.6 gives (0.6 - 0.2) / 0.8 = 0.5.
float GamepadInput::stickToTilt(float a) {
    const float m = std::fabs(a);
    if (m <= kStickDeadZone) return 0;
    const float t = std::min(1.f, (m - kStickDeadZone) / (1 - kStickDeadZone));
    return a < 0 ? -t : t;
}

bool GamepadInput::start() {
    if (isStarted()) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logWarning("Gamepad: no gamepad support: %s", SDL_GetError());
        return false;
    }
    SDL_GameControllerEventState(SDL_ENABLE);
    return true;
}

bool GamepadInput::isStarted() { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }

int GamepadInput::getOpenCount() { return static_cast<int>(g_pads.size()); }

bool GamepadInput::handle(const SDL_Event& e) {
    switch (e.type) {
    // Here SDL's which is a device index; in the other events it is the instance id that padFor()
    // and close() compare.
    case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (padFor(e.cbutton.which)) button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (Pad* pad = padFor(e.caxis.which)) axis(*pad, e.caxis.axis, e.caxis.value);
        return true;
    default: return false;
    }
}

void GamepadInput::stop() {
    // Controllers are closed while their subsystem is still up.
    for (Pad& p : g_pads) SDL_GameControllerClose(p.controller);
    g_pads.clear();
    if (isStarted()) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace engine

/*
 * Plugs a software pad into SDL and moves its buttons and axes by name. One pad exists at a time,
 * held in the two file-wide variables that attach() sets and detach() clears; the setters return
 * false while none is attached.
 */
#include "engine/platform/VirtualGamepad.h"

#include <SDL.h>
#include <algorithm>
#include "engine/base/Log.h"
#include "engine/platform/GamepadInput.h"

namespace engine {
namespace {
SDL_Joystick* g_joystick = nullptr;
int g_deviceIndex = -1;
}  // namespace

bool VirtualGamepad::attach() {
    if (g_joystick) return true;
    // Controller input must be running before a pad can be added; if it cannot start, nothing is
    // attached.
    if (!GamepadInput::start()) return false;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Every button and axis present, in SDL's own order, so index i is controller button i.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    // One bit per axis: SDL's six axes give 0x3f.
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Zephyx virtual gamepad";
    g_deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (g_deviceIndex < 0) {
        logError("VirtualGamepad: cannot attach: %s", SDL_GetError());
        return false;
    }
    g_joystick = SDL_JoystickOpen(g_deviceIndex);
    if (!g_joystick) {
        logError("VirtualGamepad: cannot open: %s", SDL_GetError());
        // A device that was attached but cannot be opened is taken out again, so a later attach()
        // starts afresh.
        SDL_JoystickDetachVirtual(g_deviceIndex);
        g_deviceIndex = -1;
        return false;
    }
    return true;
}

void VirtualGamepad::detach() {
    if (!g_joystick) return;
    // The handle is closed before its device is taken away, and cleared so that a second detach()
    // does nothing.
    SDL_JoystickClose(g_joystick);
    g_joystick = nullptr;
    SDL_JoystickDetachVirtual(g_deviceIndex);
    g_deviceIndex = -1;
}

bool VirtualGamepad::isAttached() { return g_joystick != nullptr; }

bool VirtualGamepad::setButton(const std::string& name, bool down) {
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
    if (!g_joystick || b == SDL_CONTROLLER_BUTTON_INVALID) return false;
    return SDL_JoystickSetVirtualButton(g_joystick, b, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

bool VirtualGamepad::setAxis(const std::string& name, float value) {
    const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(name.c_str());
    if (!g_joystick || a == SDL_CONTROLLER_AXIS_INVALID) return false;
    // Clamped first because a larger value would not fit the 16-bit axis. 1 becomes 32767, -1
    // becomes -32767, and 0.5 becomes 16383 with the fraction dropped.
    const float v = std::clamp(value, -1.f, 1.f);
    return SDL_JoystickSetVirtualAxis(g_joystick, a, static_cast<Sint16>(v * 32767)) == 0;
}

}  // namespace engine

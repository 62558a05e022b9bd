#pragma once
// A gamepad made in software with SDL's virtual joystick, for tests and scripts: it is
// plugged in, pressed and unplugged through SDL itself, so the game sees exactly the events
// of a real pad. Buttons and axes go by SDL's names ("a", "b", "start", "dpup", "leftx").
#include <string>

namespace engine {

class VirtualGamepad {
public:
    static bool attach();      // false and a log line when SDL cannot make one
    static void detach();      // the game sees the pad unplugged
    static bool isAttached();
    static bool setButton(const std::string& name, bool down);   // false for an unknown name
    static bool setAxis(const std::string& name, float value);   // -1 .. 1
};

}  // namespace engine

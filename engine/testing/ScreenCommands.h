#pragma once
// The script commands about the screen's shape and what is drawn where:
//   tap node TARGET        a touch at the centre of where TARGET is drawn (a selector of a
//                          pressable menu item, or a node's name, tag or class; A/B looks
//                          inside A, B#2 is the second match), as a finger would
//   tap pixel X Y          a touch at a window pixel (y down), mapped as the mouse is: one
//                          in the bars does nothing
//   resize WxH             the headless surface (or the window) takes a new size
//   expect onscreen TARGET TARGET is drawn whole inside the visible part of the screen
// Each returns false and fills *error when it cannot do what it says.
#include <string>

namespace engine {

class ScreenCommands {
public:
    static bool tapNode(const std::string& target, std::string* error);
    static bool tapPixel(float x, float y, std::string* error);
    static bool resize(const std::string& size, std::string* error);
    static bool expectOnScreen(const std::string& target, std::string* error);
};

}  // namespace engine

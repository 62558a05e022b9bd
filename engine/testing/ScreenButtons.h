#pragma once
// The menu items of a scene that have a selector, with where they are drawn on the window
// (pixels, origin top-left), so an outside test taps them where a player would.
#include <string>

namespace engine {
class Node;

class ScreenButtons {
public:
    // [{"selector":..,"pressable":..,"x":..,"y":..,"w":..,"h":..}, ...] in tree order.
    static std::string toJson(Node* root);
};

}  // namespace engine

#pragma once
// Finds nodes in a tree for test scripts: by name, by tag, by dump text, depth first in
// child order, the root included.
#include <functional>
#include <string>
#include "engine/base/Geometry.h"

namespace engine {
class MenuItem;
class Node;

class NodeQuery {
public:
    static Node* findByName(Node* root, const std::string& name);
    static Node* findByTag(Node* root, int tag);
    // A word that is a whole integer is looked up as a tag, otherwise as a name.
    static Node* findByNameOrTag(Node* root, const std::string& word);
    static Node* findFirst(Node* root, const std::function<bool(Node*)>& match);
    // Visible itself and every ancestor visible.
    static bool isShown(const Node* node);
    // Shown, enabled, and in a menu that takes touches (or in none).
    static bool isPressable(MenuItem* item);
    // A pressable menu item whose selector is word, else a node by name or tag, else by
    // class. "A/B" looks for B inside the A found first; "B#2" takes the second match.
    static Node* findTarget(Node* root, const std::string& word);
    // The node's content box as it is drawn on the screen, in design units (through its
    // scene's view unless it ignores it), and the part of the screen that can be seen.
    static Rect drawnBox(const Node* node);
    static Rect visibleScreen();
};

}  // namespace engine

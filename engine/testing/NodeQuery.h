#pragma once
// Finds nodes in a tree for test scripts: by name, by tag, by dump text, depth first in
// child order, the root included.
#include <functional>
#include <string>

namespace engine {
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
};

}  // namespace engine

#pragma once
// Writes a node tree as JSON for test scripts and debugging: class, tag, name, position,
// world position, size, scale, visible, opacity, text (getDumpText) and children.
#include <string>

namespace engine {
class Node;

class SceneDump {
public:
    static std::string toJson(const Node* root);
    static bool writeFile(const Node* root, const std::string& path);   // false + log line
    static std::string escape(const std::string& text);                 // JSON string body
};

}  // namespace engine

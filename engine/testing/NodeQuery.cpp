#include "engine/testing/NodeQuery.h"
#include <cerrno>
#include <cstdlib>
#include "engine/scene/Node.h"

namespace engine {

Node* NodeQuery::findFirst(Node* root, const std::function<bool(Node*)>& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    for (Node* child : root->getChildren()) {
        if (Node* found = findFirst(child, match)) return found;
    }
    return nullptr;
}

Node* NodeQuery::findByName(Node* root, const std::string& name) {
    return findFirst(root, [&](Node* n) { return n->getName() == name; });
}

Node* NodeQuery::findByTag(Node* root, int tag) {
    return findFirst(root, [&](Node* n) { return n->getTag() == tag; });
}

Node* NodeQuery::findByNameOrTag(Node* root, const std::string& word) {
    errno = 0;
    char* end = nullptr;
    long tag = std::strtol(word.c_str(), &end, 10);
    bool isInteger = !word.empty() && end && *end == '\0' && errno == 0;
    return isInteger ? findByTag(root, static_cast<int>(tag)) : findByName(root, word);
}

bool NodeQuery::isShown(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node != nullptr;
}

}  // namespace engine

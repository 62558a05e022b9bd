#include "engine/testing/NodeQuery.h"
#include <cerrno>
#include <cstdlib>
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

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

bool NodeQuery::isPressable(MenuItem* item) {
    if (!item || !item->isEnabled() || !isShown(item)) return false;
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    return !menu || menu->isEnabled();
}

Node* NodeQuery::findTarget(Node* root, const std::string& word) {
    Node* item = findFirst(root, [&](Node* n) {
        auto* m = dynamic_cast<MenuItem*>(n);
        return m && m->getSelectorName() == word && isPressable(m);
    });
    return item ? item : findByNameOrTag(root, word);
}

Rect NodeQuery::drawnBox(const Node* node) {
    if (!node) return Rect();
    const Size size = node->getContentSize();
    return node->nodeToScreenTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

Rect NodeQuery::visibleScreen() {
    const Director* d = Director::getInstance();
    return Rect(d->getVisibleOrigin(), d->getVisibleSize());
}

}  // namespace engine

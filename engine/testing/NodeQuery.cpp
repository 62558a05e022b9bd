/*
 * Searches a node tree and answers whether a node can be seen or pressed and where it is drawn.
 * The lookups share one recursive search that takes a predicate, so they visit nodes in the same
 * order. That search stops at the first match, which lets a predicate with a counter pick the nth
 * one.
 */
#include "engine/testing/NodeQuery.h"
#include <cerrno>
#include <cstdlib>
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// Tests a parent before its children and ends at the first true, so a predicate that keeps
// returning false is led through the whole tree.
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
    // A number too big for long sets errno and is then looked up as a name.
    bool isInteger = !word.empty() && end && *end == '\0' && errno == 0;
    return isInteger ? findByTag(root, static_cast<int>(tag)) : findByName(root, word);
}

bool NodeQuery::isShown(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    // A null node skips the loop and must not count as shown.
    return node != nullptr;
}

bool NodeQuery::isPressable(MenuItem* item) {
    if (!item || !item->isEnabled() || !isShown(item)) return false;
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    return !menu || menu->isEnabled();
}

namespace {
// The nth node (1-based, depth first) that is a pressable item with selector word, or
// else the nth named or tagged word.
Node* nthTarget(Node* root, const std::string& word, int nth) {
    int seen = 0;
    Node* item = NodeQuery::findFirst(root, [&](Node* n) {
        auto* m = dynamic_cast<MenuItem*>(n);
        // The count comes last so that nodes failing an earlier test do not use up a number.
        return m && m->getSelectorName() == word && NodeQuery::isPressable(m) && ++seen == nth;
    });
    if (item) return item;
    seen = 0;
    errno = 0;
    char* end = nullptr;
    const long tag = std::strtol(word.c_str(), &end, 10);
    const bool isTag = !word.empty() && end && *end == '\0' && errno == 0;
    Node* named = NodeQuery::findFirst(root, [&](Node* n) {
        const bool match = isTag ? n->getTag() == static_cast<int>(tag) : n->getName() == word;
        // The root is left out here, so that in "A/A" the second step does not find the outer A by
        // its own name.
        return match && n != root && ++seen == nth;
    });
    // A number that matches no tag ends the search; it is not tried as a class name.
    if (named || isTag) return named;
    seen = 0;   // an unnamed node by its class, as the dump shows it
    return NodeQuery::findFirst(root, [&](Node* n) { return n != root && word == n->getClassName() && ++seen == nth; });
}
}  // namespace

// Each slash narrows the search to the node found so far: "A/B#2/C" finds A, then the second B
// inside it, then C inside that B.
Node* NodeQuery::findTarget(Node* root, const std::string& word) {
    const size_t slash = word.find('/');
    if (slash != std::string::npos) {
        Node* outer = findTarget(root, word.substr(0, slash));
        return outer ? findTarget(outer, word.substr(slash + 1)) : nullptr;
    }
    int nth = 1;
    std::string name = word;
    const size_t hash = word.rfind('#');
    // A # at the very end stays part of the name. "B#x" gives 0 from atoi and finds nothing.
    if (hash != std::string::npos && hash + 1 < word.size()) {
        nth = std::atoi(word.c_str() + hash + 1);
        name = word.substr(0, hash);
        if (nth < 1) return nullptr;
    }
    return nthTarget(root, name, nth);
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

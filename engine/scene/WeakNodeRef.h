#pragma once
// A handle on a node that does not keep it alive: get() turns nullptr once the node is
// destroyed. For objects that must outlive, or merely watch, a node they do not own.
#include <memory>

namespace engine {
class Node;

class WeakNodeRef {
public:
    WeakNodeRef() = default;
    explicit WeakNodeRef(Node* node) { reset(node); }
    void reset(Node* node = nullptr);

    Node* get() const { return slot_ ? *slot_ : nullptr; }
    // Whether a node was set and has since been destroyed (not merely never set).
    bool expired() const { return slot_ && !*slot_; }

private:
    std::shared_ptr<Node*> slot_;
};

}  // namespace engine

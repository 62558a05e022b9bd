#include "engine/scene/WeakNodeRef.h"

#include "engine/scene/Node.h"

namespace engine {

void WeakNodeRef::reset(Node* node) {
    if (!node) {
        slot_.reset();
        return;
    }
    // One slot per node, made on first use, shared by every handle to it.
    if (!node->weakSlot_) node->weakSlot_ = std::make_shared<Node*>(node);
    slot_ = node->weakSlot_;
}

}  // namespace engine

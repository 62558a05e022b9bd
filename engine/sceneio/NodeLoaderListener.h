#pragma once

namespace engine {
class Node;
class NodeLoader;

// Told when a node of a scene file and its whole subtree have been built and bound.
// A node whose class implements this hears about itself; the reader's own listener
// hears about the file's root.
class NodeLoaderListener {
public:
    virtual ~NodeLoaderListener() = default;
    virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace engine

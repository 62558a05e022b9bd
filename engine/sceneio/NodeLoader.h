#pragma once
// Makes the node of one element of a scene file and applies the element's class
// properties to it. The reader sets the common properties (position, size, scale...)
// itself; every other attribute of the element is handed to applyProperty().
#include <string>
#include "engine/base/Ref.h"

namespace engine {
class Node;
class SceneReader;

enum class PropertyResult {
    Applied,   // the loader used the value
    Unknown,   // not a property of this class: logged, the load goes on
    Invalid    // a bad value or a missing file: the load fails
};

class NodeLoader : public Ref {
public:
    static NodeLoader* loader();   // a loader of plain engine nodes

    // The new node (autoreleased), or nullptr to fail the load. The element's attributes
    // can be read through reader->getAttribute() while this runs.
    virtual Node* createNode(Node* parent, SceneReader* reader);

    // One class property. Overrides handle their own names and defer to the base.
    virtual PropertyResult applyProperty(Node* node, const std::string& name,
                                         const std::string& value, SceneReader* reader);

protected:
    NodeLoader() = default;

    // What every static loader() hands out: a new loader owned by the pool.
    template <typename L>
    static L* autoreleased(L* loader) {
        loader->autorelease();
        return loader;
    }
    // A true/false or integer property value; a bad one is reported through the reader.
    static bool readBool(const std::string& name, const std::string& value, SceneReader* reader, bool* out);
    static bool readInt(const std::string& name, const std::string& value, SceneReader* reader, int* out);
};

// A loader whose factory is T::create(), on top of the loader Base of T's engine class:
// `class CoinNodeLoader : public engine::NodeLoaderFor<CoinNode> { ... };`
template <typename T, typename Base = NodeLoader>
class NodeLoaderFor : public Base {
public:
    Node* createNode(Node* parent, SceneReader* reader) override {
        (void)parent; (void)reader;
        return T::create();
    }
};

}  // namespace engine

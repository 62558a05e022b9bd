#pragma once
// Loader of layers: besides the node properties it applies the layer's input switches
// stored in the file: touchEnabled, accelerometerEnabled, keypadEnabled (true/false),
// touchPriority (int) and swallowsTouches (true/false).
#include "engine/sceneio/NodeLoader.h"

namespace engine {

class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

// `class HomeLayerLoader : public engine::LayerLoaderFor<HomeLayer> { ... };`
template <typename T>
using LayerLoaderFor = NodeLoaderFor<T, LayerLoader>;

}  // namespace engine

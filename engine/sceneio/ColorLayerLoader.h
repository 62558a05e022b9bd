#pragma once
#include "engine/sceneio/LayerLoader.h"

namespace engine {

// Loader of ColorLayer: a layer filled with its colour and opacity.
class ColorLayerLoader : public LayerLoader {
public:
    static ColorLayerLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

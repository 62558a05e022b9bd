/*
 * Makes an opaque black ColorLayer for an element and passes its class properties to LayerLoader,
 * so it differs from its base in the node it creates and not in the properties it accepts.
 */
#include "engine/sceneio/ColorLayerLoader.h"

#include "engine/scene/ColorLayer.h"

namespace engine {

ColorLayerLoader* ColorLayerLoader::loader() { return autoreleased(new ColorLayerLoader()); }

Node* ColorLayerLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent; (void)reader;
    // Opaque black unless the file gives a colour and opacity.
    return ColorLayer::create(Color4B(0, 0, 0, 255));
}

PropertyResult ColorLayerLoader::applyProperty(Node* node, const std::string& name,
                                               const std::string& value, SceneReader* reader) {
    return LayerLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

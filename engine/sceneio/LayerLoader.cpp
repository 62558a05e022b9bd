/*
 * Makes plain layers and applies the input and focus settings that a scene file stores for them.
 * Loaders of more specific layers inherit applyProperty, handle their own names first and defer
 * here for the rest. Names not known here go on to NodeLoader, which ends the chain.
 */
#include "engine/sceneio/LayerLoader.h"

#include "engine/scene/Layer.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"

namespace engine {

LayerLoader* LayerLoader::loader() { return autoreleased(new LayerLoader()); }

Node* LayerLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent; (void)reader;
    return Layer::create();
}

PropertyResult LayerLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                          SceneReader* reader) {
    auto* layer = dynamic_cast<Layer*>(node);
    // A derived loader may have made a node that is not a Layer; its properties skip the layer
    // names and go straight to the base.
    if (!layer) return NodeLoader::applyProperty(node, name, value, reader);
    bool b = false;
    int i = 0;
    if (name == "touchEnabled" || name == "accelerometerEnabled" || name == "keypadEnabled" ||
        name == "swallowsTouches") {
        // readBool has already reported the bad value, so returning Invalid is enough. The four
        // switches share this one parse.
        if (!readBool(name, value, reader, &b)) return PropertyResult::Invalid;
        if (name == "touchEnabled") layer->setTouchEnabled(b);
        else if (name == "accelerometerEnabled") layer->setAccelerometerEnabled(b);
        else if (name == "keypadEnabled") layer->setKeypadEnabled(b);
        else layer->setSwallowsTouches(b);
        return PropertyResult::Applied;
    }
    if (name == "focusMode") {
        // Whether the keyboard focus may visit the buttons inside (inherit, on, off).
        if (value == "inherit") layer->setFocusMode(Layer::FocusMode::Inherit);
        else if (value == "on") layer->setFocusMode(Layer::FocusMode::On);
        else if (value == "off") layer->setFocusMode(Layer::FocusMode::Off);
        else {
            // The match is exact, so "On" with a capital ends up here.
            reader->reportError("focusMode must be inherit, on or off, not '" + value + "'");
            return PropertyResult::Invalid;
        }
        return PropertyResult::Applied;
    }
    if (name == "touchPriority") {
        if (!readInt(name, value, reader, &i)) return PropertyResult::Invalid;
        layer->setTouchPriority(i);
        return PropertyResult::Applied;
    }
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

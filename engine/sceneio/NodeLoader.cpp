/*
 * The end of the loader chain: it makes a plain Node and recognises no class property itself.
 * Derived loaders share its two parsing helpers, which report a bad value themselves.
 */
#include "engine/sceneio/NodeLoader.h"

#include "engine/scene/Node.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"

namespace engine {

NodeLoader* NodeLoader::loader() { return autoreleased(new NodeLoader()); }

Node* NodeLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent; (void)reader;
    return Node::create();
}

PropertyResult NodeLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                         SceneReader* reader) {
    (void)node; (void)name; (void)value; (void)reader;
    // Reached when no derived loader claimed the name; Unknown lets the load go on, where Invalid
    // would fail it.
    return PropertyResult::Unknown;
}

bool NodeLoader::readBool(const std::string& name, const std::string& value, SceneReader* reader, bool* out) {
    // On false the error is already reported, so callers just return Invalid.
    if (SceneValues::parseBool(value, out)) return true;
    reader->reportError("'" + name + "' must be true or false, not '" + value + "'");
    return false;
}

bool NodeLoader::readInt(const std::string& name, const std::string& value, SceneReader* reader, int* out) {
    if (SceneValues::parseInt(value, out)) return true;
    reader->reportError("'" + name + "' must be an integer, not '" + value + "'");
    return false;
}

}  // namespace engine

#include "engine/sceneio/NodeLoader.h"

#include "engine/scene/Node.h"

namespace engine {

NodeLoader* NodeLoader::loader() {
    auto* l = new NodeLoader();
    l->autorelease();
    return l;
}

Node* NodeLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent; (void)reader;
    return Node::create();
}

PropertyResult NodeLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                         SceneReader* reader) {
    (void)node; (void)name; (void)value; (void)reader;
    return PropertyResult::Unknown;
}

}  // namespace engine

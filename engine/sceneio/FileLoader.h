#pragma once
#include "engine/sceneio/NodeLoader.h"

namespace engine {

// Loader of class "File": file="other.ccbi" embeds another scene file; its root takes this element's place.
class FileLoader : public NodeLoader {
public:
    static FileLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

#pragma once
#include "engine/sceneio/NodeLoader.h"

namespace engine {

// Properties every menu item has: selector, target (root|owner, default root), enabled.
class MenuItemLoader : public NodeLoader {
public:
    static MenuItemLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

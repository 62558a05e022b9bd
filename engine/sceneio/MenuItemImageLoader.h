#pragma once
#include "engine/sceneio/MenuItemLoader.h"

namespace engine {

// Loader of MenuItemImage: normal (required), selected, disabled: each a frame or picture name.
class MenuItemImageLoader : public MenuItemLoader {
public:
    static MenuItemImageLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

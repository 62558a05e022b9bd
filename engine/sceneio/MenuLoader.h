#pragma once
#include "engine/sceneio/LayerLoader.h"

namespace engine {

// Loader of Menu: enabled, priority (touch priority, default -128).
class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

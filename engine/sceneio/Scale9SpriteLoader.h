#pragma once
#include "engine/sceneio/NodeLoader.h"

namespace engine {

// Loader of Scale9Sprite: frame or file as for sprites, insets="x,y,w,h" (pixels); the size attributes stretch it.
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

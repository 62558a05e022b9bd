#pragma once
#include "engine/sceneio/NodeLoader.h"

namespace engine {

// Loader of Sprite: frame="sheet.plist:name.png" or a frame name, or file="picture.png"; flipX, flipY, blend (normal|additive|multiply).
class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

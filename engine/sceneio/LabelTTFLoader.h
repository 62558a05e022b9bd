#pragma once
#include "engine/sceneio/NodeLoader.h"

namespace engine {

// Loader of LabelTTF: text, font (.ttf), fontSize, align, boxWidth and boxHeight (wrap box).
class LabelTTFLoader : public NodeLoader {
public:
    static LabelTTFLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

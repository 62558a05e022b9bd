#pragma once
#include "engine/sceneio/NodeLoader.h"

namespace engine {

// Loader of LabelBMFont: text, font (.fnt), align (left|center|right).
class LabelBMFontLoader : public NodeLoader {
public:
    static LabelBMFontLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

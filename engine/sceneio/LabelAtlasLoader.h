#pragma once
#include "engine/sceneio/NodeLoader.h"

namespace engine {

// Loader of LabelAtlas: text, charMap (picture), itemWidth, itemHeight, startChar (default '0').
class LabelAtlasLoader : public NodeLoader {
public:
    static LabelAtlasLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

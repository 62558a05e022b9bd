#pragma once
#include "engine/sceneio/NodeLoader.h"

namespace engine {

// Loader of ParticleSystem: file (definition plist), positionType (free|relative|grouped), autoRemove, emitting.
class ParticleSystemLoader : public NodeLoader {
public:
    static ParticleSystemLoader* loader();
    Node* createNode(Node* parent, SceneReader* reader) override;
    PropertyResult applyProperty(Node* node, const std::string& name, const std::string& value,
                                 SceneReader* reader) override;
};

}  // namespace engine

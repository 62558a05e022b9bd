#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. It fills the design area and ignores its anchor.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getClassName() const override { return "Scene"; }

protected:
    Scene() = default;
};

}  // namespace engine

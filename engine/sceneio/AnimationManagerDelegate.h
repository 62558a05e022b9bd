#pragma once
// Told when a timeline that the AnimationManager ran has finished.
#include <string>

namespace engine {

class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

}  // namespace engine

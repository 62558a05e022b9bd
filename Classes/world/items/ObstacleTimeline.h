#pragma once
// Runs a named timeline of an obstacle's manager, logging instead of failing when the
// manager or the timeline is missing (the obstacle's file must provide them).
#include <string>

namespace engine {
class AnimationManager;
}
class ItemObject;

class ObstacleTimeline {
public:
    static bool run(engine::AnimationManager* manager, const std::string& name, const ItemObject* who);
};

/*
 * Starts a timeline by name once both the manager and the name have been checked, and tells the
 * caller by its result whether it was started.
 */
#include "world/items/ObstacleTimeline.h"

#include "engine/base/Log.h"
#include "engine/sceneio/AnimationManager.h"
#include "objects/GameObj.h"

using namespace engine;

bool ObstacleTimeline::run(AnimationManager* manager, const std::string& name, const ItemObject* who) {
    // who only serves the log text and may be null.
    const char* cls = who ? who->getClassName() : "obstacle";
    if (!manager) {
        logError("%s: no timeline manager, cannot run \"%s\"", cls, name.c_str());
        return false;
    }
    if (!manager->hasSequenceNamed(name)) {
        logError("%s: its file has no timeline \"%s\"", cls, name.c_str());
        return false;
    }
    manager->runAnimationsForSequenceNamed(name);
    return true;
}

/*
 * Runs a scene file's timelines by name and tells whether a collision partner is the falling hero.
 */
#include "world/items/TimelineObstacle.h"

#include "engine/base/Log.h"
#include "hero/Zephyx.h"

using namespace engine;

bool TimelineObstacle::runTimeline(const std::string& name) {
    if (!animationManager_) {
        logError("%s: no timeline manager, cannot run \"%s\"", getClassName(), name.c_str());
        return false;
    }
    if (!animationManager_->hasSequenceNamed(name)) {
        logError("%s: its file has no timeline \"%s\"", getClassName(), name.c_str());
        return false;
    }
    animationManager_->runAnimationsForSequenceNamed(name);
    return true;
}

bool TimelineObstacle::heroWasFalling(GameObject* other) {
    // The cast gives null for a null pointer or an object that is not a Zephyx, so both count as
    // not falling.
    Zephyx* hero = dynamic_cast<Zephyx*>(other);
    return hero && hero->getCollsionState() == kZephyxStateFalling;
}

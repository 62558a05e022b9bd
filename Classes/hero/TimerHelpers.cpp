/*
 * Ends one buff after a delay: fillDeleteBuffTimer sets the hero and attaches the node, then
 * startTimer schedules onSchedule.
 */
#include "hero/TimerHelpers.h"

#include "engine/base/Log.h"
#include "hero/Zephyx.h"

using namespace engine;

DeleteBuffTimeHelper* DeleteBuffTimeHelper::create() {
    return createAutoreleased(new DeleteBuffTimeHelper(), &DeleteBuffTimeHelper::init);
}

void DeleteBuffTimeHelper::fillDeleteBuffTimer(Zephyx* zephyx, int buffType) {
    if (!zephyx) {
        ENGINE_ASSERT(false, "zephyx is NULL in DeleteBuffTimeHelper::fillDeleteBuffTimer");
        return;
    }
    zephyx_ = zephyx;
    buffType_ = buffType;
    zephyx->addChild(this);
    resumeSchedulerAndActions();
}

void DeleteBuffTimeHelper::startTimer(float seconds) {
    scheduleOnce([this](float dt) { onSchedule(dt); }, seconds, "DeleteBuffTimeHelper");
}

void DeleteBuffTimeHelper::onSchedule(float dt) {
    (void)dt;
    // A node detached or moved since then does nothing.
    if (!zephyx_ || getParent() != zephyx_) return;
    zephyx_->deleteBuff(buffType_);
    // The parent is tested again because deleteBuff could have detached this node already.
    if (getParent() == zephyx_) removeFromParent(true);   // releases this node
}

/*
 * Holds frames and their timing; create(), createWithSpriteFrames() and clone() return
 * autoreleased objects, so a caller that keeps one must retain it.
 */
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned int loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Animation: skipping a missing sprite frame");
        return;
    }
    frames_.emplace_back(frame);
}

// Skipped null frames add no time: three frames at 0.1 s, one of them null, last 0.2 s.
float Animation::getDuration() const { return delayPerUnit_ * frames_.size(); }

Animation* Animation::clone() const {
    Animation* a = create();
    // Copies the list but shares the frames, so adding a frame to one animation leaves the other
    // unchanged.
    a->frames_ = frames_;
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

}  // namespace engine

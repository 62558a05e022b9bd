/*
 * Turns progress into a frame index and touches the sprite only when that index changes. Starting
 * finds the sprite and, if the animation asks for it, holds the frame on display; stop() puts that
 * frame back and forgets the sprite. The total length is computed once at init.
 */
#include "engine/actions/Animate.h"
#include <algorithm>
#include <cmath>
#include "engine/actions/ActionCreate.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    auto* a = new Animate();
    return finishCreate(a, a->initWithAnimation(animation));
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        log("Animate: no animation");
        return false;
    }
    animation_ = animation;
    // Four frames of 0.25 s played twice last 2 s; zero loops give a duration of 0.
    return ActionInterval::initWithDuration(animation->getDuration() * animation->getLoops());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) log("Animate: target is not a sprite; no frames are shown");
    originalFrame_ = (sprite_ && animation_->getRestoreOriginalFrame()) ? sprite_->displayFrame()
                                                                      : nullptr;
    // Matches no real index, so the first update() sets a frame even when it is frame 0.
    lastIndex_ = -1;
}

void Animate::stop() {
    if (sprite_ && originalFrame_) sprite_->setDisplayFrame(originalFrame_.get());
    originalFrame_.reset();
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (frames.empty()) return;
    const unsigned loops = std::max(1u, animation_->getLoops());
    // Position within the current loop; the very end shows the last frame.
    float inLoop = t >= 1 ? 1.0f : std::fmod(t * loops, 1.0f);
    int count = static_cast<int>(frames.size());
    // With 4 frames and 2 loops, t = 0.625 gives inLoop 0.25 and index 1. At t = 1 the product is
    // 4, which min() brings back to 3.
    int index = std::min(count - 1, static_cast<int>(inLoop * count));
    if (index == lastIndex_) return;
    lastIndex_ = index;
    if (sprite_) sprite_->setDisplayFrame(frames[index].get());
}

Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    Animation* r = animation_->clone();
    std::vector<SpriteFrame*> frames;
    for (auto it = animation_->getFrames().rbegin(); it != animation_->getFrames().rend(); ++it)
        frames.push_back(it->get());
    Animation* reversed = Animation::createWithSpriteFrames(frames, r->getDelayPerUnit(),
                                                            r->getLoops());
    // Set separately because createWithSpriteFrames() does not take this flag.
    reversed->setRestoreOriginalFrame(r->getRestoreOriginalFrame());
    return create(reversed);
}

}  // namespace engine

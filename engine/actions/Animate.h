#pragma once
// Plays an Animation on a sprite by setting its display frame; lasts all loops of the
// animation. On a target that is not a sprite it only logs and waits out its time.
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;

    Animation* getAnimation() const { return animation_.get(); }
    int getCurrentFrameIndex() const { return lastIndex_; }   // -1 before the first frame

protected:
    Animate() = default;

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    int lastIndex_ = -1;
};

}  // namespace engine

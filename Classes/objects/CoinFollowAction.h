#pragma once
// Draws a coin toward a target node (the hero's sprite) in world space, so the coin keeps
// its place on screen while its segment scrolls and only closes in on the target.
// Several of these may run on one coin at once; each pulls for its own duration.
#include "engine/actions/ActionInterval.h"

namespace engine {
class Node;
}

class CoinFollowAction : public engine::ActionInterval {
public:
    static CoinFollowAction* create(float duration, engine::Node* target);
    bool initWithDuration(float duration, engine::Node* target);

    void startWithTarget(engine::Node* node) override;
    void update(float t) override;
    CoinFollowAction* clone() const override;

    static constexpr float kTargetLift = 40;   // aim a little above the sprite's centre

private:
    CoinFollowAction() = default;
    float lastTime_ = 0;
    engine::Node* target_ = nullptr;   // not retained: it belongs to the hero
};

// The hero's per-frame motion: sway, sideways steering with wrap-around, the vertical
// compensation that turns his climb into a world scroll, the launch camera move, the
// score, and the geometric queries the world uses.
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "hero/Zephyx.h"
#include "hero/ZephyxNode.h"
#include "layout/LayoutAdaptator.h"
#include "layout/RunView.h"

using namespace engine;

namespace {
// Bounds for the adjust node's y, checked by checkSway after a move. In swayStep the level is y +
// 30, so y = 20 corresponds to level 50.
constexpr float kSwayLow = -30, kSwayHigh = 60;
constexpr float kSwayRest = 30;   // a new adjust node's y of 0, above the lower bound
// The adjust node's height above its lower bound, kept between frames. Each hero starts it
// afresh: left from the last run (0 after a fall, more after quitting on a rise), it would
// turn the first coin's lift of the next run into a sink and change where he lands.
float swayLevel = kSwayRest;
constexpr float kMaxSpeed = 5000;
// Affects the choice of animation only; a speed inside the zone still moves the hero.
constexpr float kSteerDeadZone = 30;
constexpr float kTiltToSpeed = 1414;
// Seconds. The glide time is a divisor in the launch move, so it must not reach zero.
constexpr float kMinGlideTime = 0.05f;

void checkSway(float y) {
    ENGINE_ASSERT(y >= kSwayLow && y <= kSwayHigh, "xxxxxxxxxxxxjfdkslfjdslfj");
}
}  // namespace

void Zephyx::setSwayLevel(float v) { swayLevel = v; }
void Zephyx::restartSway() { swayLevel = kSwayRest; }

// The base update runs before the steps that read the nodes, and UpdateBuff runs last to have the
// final word on the sprite's scale.
void Zephyx::update(float dt) {
    GameObject::update(dt);
    swayStep(dt);
    horizontalStep(dt);
    verticalStep(dt);
    scoreStep();
    UpdateBuff();
}

// Falling raises the adjust node to 30. Rising sinks it to -30, unless a coin's boost first lifts
// it to 20. In other states it stays where it is. The basic rate is 100 units a second, so a frame
// of 0.016 s moves it 1.6.
void Zephyx::swayStep(float dt) {
    const float s = dt * 100;
    float y = adjustNode_->getPositionY();
    if (stateType_ == kZephyxStateFalling) {
        swayLevel = 0;
        // The same as y + s > 30, the resting height of a fall: from 29 with s = 1.6 the node is
        // set to 30 rather than 30.6.
        if (y + 30 + s > 60) {
            adjustNode_->setPositionY(30);
            return;
        }
        y += s;
    } else if (stateType_ == kZephyxStateRasing && !swayBoost_) {
        if (y - s < -30) {
            y = -30;
            swayLevel = 0;
        } else {
            y -= s;
            swayLevel = y + 30;
        }
    } else if (stateType_ == kZephyxStateRasing && swayLevel != 0) {
        // Already above level 50, that is y above 20, so there is nothing to lift: the boost is
        // dropped and the node sinks.
        if (swayLevel > 50) {
            swayBoost_ = false;
            y -= s;
            swayLevel = y + 30;
        } else if (y + 1.5f * s > 20) {
            // The lift runs at one and a half times the rate and stops at exactly 20. With the
            // boost cleared, the next rising frame starts the sinking.
            swayBoost_ = false;
            y = 20;
            swayLevel = 50;
        } else {
            y += 1.5f * s;
            swayLevel = y + 30;
        }
    } else if (stateType_ == kZephyxStateRasing) {
        // Level 0 comes from a fall or from reaching the bottom. Only a node near the bottom is
        // lifted from here; passing 20 in a single frame takes s above 40, a frame longer than 0.4
        // s. Higher up, as after a fall, the boost is dropped.
        if (y < -20 && y + s > 20) {
            y = 20;
            swayLevel = 50;
            swayBoost_ = false;
        } else if (y < -20) {
            y += s;
            swayLevel = y + 30;
        } else {
            swayBoost_ = false;
            y -= s;
            swayLevel = y + 30;
        }
    } else {
        return;
    }
    adjustNode_->setPositionY(y);
    checkSway(y);
}

void Zephyx::horizontalStep(float dt) {
    if (stateType_ == kZephyxStateDeath) return;
    Director* director = Director::getInstance();
    const Size design = director->getWinSize();
    // The world's own visible width, the design frame's on every screen (RunView).
    const Size visible = RunView::frameSize();
    const float m = LayoutAdaptator::shareLayoutAdaptator()->getIntervalSpaceX();
    float x = getPositionX() + speedX_ * dt;
    if (x < m / 2) {
        x += visible.width;
    } else if (x > design.width - m / 2) {
        x -= visible.width;
    }
    setPosition(Vec2(x, getPositionY()));
}

// Tells how far aside a second picture of him belongs while he overlaps an edge, or 0 for none.
// With width 640 and a box from -10 to 50, the shift of 640 puts the copy at 630 to 690. The left
// edge is tested first.
float Zephyx::getWrapCopyShift() {
    if (!isVisible() || !zephyxNode_ || !zephyxNode_->getZephyxSprite()) return 0;
    // The world's edges, where he wraps: the run's view puts them at the screen's edges.
    const float left = 0;
    const float width = RunView::frameSize().width;
    const Rect box = getBoundingBox();
    if (box.getMinX() < left) return width;
    if (box.getMaxX() > left + width) return -width;
    return 0;
}

void Zephyx::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    GameObject::visit(renderer, parentToWorld, parentOpacity);
    const float shift = getWrapCopyShift();
    if (shift == 0) return;
    AffineTransform across;   // moves him by shift in his parent, the run's layer
    across.tx = shift;
    // The shift is combined ahead of the parent's transform, so it is measured in the parent's
    // units. The copy is only drawn: getBoundingBox still reports one place.
    GameObject::visit(renderer, across.concat(parentToWorld), parentOpacity);
}

// Takes the jump node's movement since the last frame off the hero's own y, then adds the launch
// move. If the node climbs from 100 to 112, the hero goes down 12. The launch move has phases: 1
// glides by distance, 2 holds, 3 glides by backDistance, 0 is idle.
void Zephyx::verticalStep(float dt) {
    const float y = jumpNode_->getPositionY();
    moveDistanceY_ = y - lastJumpY_;
    lastJumpY_ = y;

    stAdjustNodeInfo& a = adjustInfo_;
    float step = 0;
    switch (a.phase) {
        case 1:
            step = a.speed * dt;
            // The last step is cut to end exactly on the distance: 95 moved of 100 with a step of
            // 8 leaves 5. The test expects an upward move, with distance not negative.
            if (a.moved + step >= a.distance) {
                step = a.distance - a.moved;
                a.phase = 2;
                a.holdElapsed = 0;
                a.moved = 0;
            } else {
                a.moved += step;
            }
            break;
        case 2:
            a.holdElapsed += dt;
            if (a.holdElapsed >= a.holdTime) {
                a.phase = 3;
                float glide = a.totalTime - a.holdTime;
                // Written as a negated comparison so that NaN is replaced too.
                if (!(glide >= kMinGlideTime)) glide = kMinGlideTime;   // see setAdjustInfo
                a.speed = 2 * a.backDistance / glide;
                a.moved = 0;
            }
            break;
        case 3:
            step = a.speed * dt;
            // The mirror of phase 1 for a downward move, where speed, moved and backDistance are
            // negative: at -55 of -60 a step of -8 is cut to -5.
            if (a.moved + step <= a.backDistance) {
                step = a.backDistance - a.moved;
                a.phase = 0;
                a.holdElapsed = 0;
                a.moved = 0;
            } else {
                a.moved += step;
            }
            break;
        default:
            break;
    }
    setPositionY(getPositionY() - moveDistanceY_ + step);
}

// The score is the greatest whole height the jump node has reached, so falling does not lower it;
// 112.9 counts as 112.
void Zephyx::scoreStep() {
    if (stateType_ == kZephyxStateWaiting) return;
    const float y = jumpNode_->getPositionY();
    // Converting an infinite or NaN float to int is undefined, so such a height is skipped.
    if (!std::isfinite(y)) return;
    int h = static_cast<int>(y);
    if (score_ < h) onScoreUpdate(h);
}

// Makes the jump node's present height the new reference. If the node is set to another height
// without this, verticalStep takes the difference for a climb and shifts the hero by it. A launch
// move in progress is dropped.
void Zephyx::resetVerticalBookkeeping() {
    lastJumpY_ = jumpNode_->getPositionY();
    moveDistanceY_ = 0;
    swayBoost_ = false;
    adjustInfo_.phase = 0;
}

// Both heights are world heights: from 200 with target 500 and settle 350, distance is 300 and
// backDistance -150. Only the numbers are filled in here; nothing moves until phase is 1.
void Zephyx::setAdjustInfo(float targetY, float settleY, float totalTime, float holdTime) {
    const float w = getZephyxWorldPos().y;
    adjustInfo_.distance = targetY - w;
    adjustInfo_.backDistance = settleY - targetY;
    adjustInfo_.totalTime = totalTime;
    adjustInfo_.holdTime = holdTime;
    float glide = totalTime - holdTime;
    if (!(glide >= kMinGlideTime)) {
        // A launch no longer than its hold would glide at infinite speed.
        logError("Zephyx::setAdjustInfo: glide time %f (total %f, hold %f) too short, using %f",
                 glide, totalTime, holdTime, kMinGlideTime);
        glide = kMinGlideTime;
    }
    // The 2 gives each of the two glides half of the glide time. With total 3 and hold 1, a
    // distance of 200 runs at 200 a second: 1 s there, 1 s held, 1 s back.
    adjustInfo_.speed = 2 * adjustInfo_.distance / glide;
    adjustInfo_.holdElapsed = 0;
    adjustInfo_.moved = 0;
}

void Zephyx::procUserInput(float speed) {
    if (!std::isfinite(speed)) speed = 0;
    if (std::abs(static_cast<long>(speed)) > kMaxSpeed) speed = speed > 0 ? kMaxSpeed : -kMaxSpeed;
    // Stored in every state, so he can still be steered while falling; the rest of the method only
    // picks an animation.
    speedX_ = speed;
    const char* anim = nullptr;
    ZephyxAnimaType wanted = 0;
    if (stateType_ == kZephyxStateWaiting) {
        if (speed < -kSteerDeadZone) wanted = kZephyxAnimaRun;
        else if (speed > kSteerDeadZone) wanted = kZephyxAnimaRunFlip;
        else wanted = kZephyxAnimaIdle;
        // Input may repeat the same direction, and restarting its animation each time would hold
        // it at the beginning.
        if (animaType_ == wanted) return;
    } else if (stateType_ == kZephyxStateRasing) {
        if (speed < -kSteerDeadZone) wanted = kZephyxAnimaSteer;
        else if (speed > kSteerDeadZone) wanted = kZephyxAnimaSteerFlip;
        else wanted = kZephyxAnimaJump;
        // A rising hero's running timeline is left to finish before a steering animation may
        // start.
        if (animaType_ == wanted || isRunningTimelineAnimate()) return;
    } else {
        return;
    }
    anim = zephyxAnimaName(wanted);
    runTimelineAnimate(zephyxNode_.get(), anim);
}

void Zephyx::didAccelerate(const Acceleration& a) {
    const double x = a.x;
    // Tilts below 0.01 count as level. A tilt of 0.02 gives about 28, which moves him but lies
    // inside kSteerDeadZone, so he does not turn.
    float speed = std::fabs(x) < 0.01 ? 0.0f : static_cast<float>(x * kTiltToSpeed);
    procUserInput(speed);
}

void Zephyx::ccToucheBegan(Touch* touch, void* event) {
    (void)event;
    if (!touch) return;
    const float width = Director::getInstance()->getWinSize().width;
    // In the world's units: on a tall phone the screen's edge is the world's edge.
    Vec2 at = touch->getLocation();
    if (Scene* scene = Scene::sceneOf(this)) at = scene->convertScreenToScene(at);
    float dx = at.x - width / 2;
    // The distance from the middle is itself the speed: at width 640 a touch at 500 gives 180 to
    // the right. Less than a twentieth of the width, here 32, stops him.
    float speed = std::abs(static_cast<int>(dx)) < width / 20 ? 0.0f : dx;
    procUserInput(speed);
}

Vec2 Zephyx::getZephyxWorldPos() const {
    Node* parent = jumpNode_->getParent();
    return parent ? parent->convertToWorldSpace(jumpNode_->getPosition()) : jumpNode_->getPosition();
}

// The node's position within its parent, not in the world; getZephyxWorldPos gives the jump node's
// world position.
Vec2 Zephyx::getRealPos() { return zephyxNode_ ? zephyxNode_->getPosition() : Vec2(); }

Node* Zephyx::getEsortTarget() { return zephyxNode_ ? zephyxNode_->getZephyxSprite() : nullptr; }

Rect Zephyx::getBoundingBox() {
    Sprite* sprite = zephyxNode_ ? zephyxNode_->getZephyxSprite() : nullptr;
    if (!sprite) return Rect(getZephyxWorldPos(), Size());   // nothing to hit with
    Rect box = sprite->boundingBox();
    // Only the corner is converted to world space. The size is taken as the sprite reports it, so
    // a scale on a parent node would not show in the box.
    return Rect(zephyxNode_->convertToWorldSpace(box.origin), box.size);
}

void Zephyx::onScoreUpdate(int score) {
    // Stored before the layer is told, and also when there is no layer, so scoreStep can go on
    // comparing against it.
    score_ = score;
    if (gameLayer_) gameLayer_->onScoreUpdate(score);
}

void Zephyx::onCoinsUpdate(int coins) {
    coins_ = coins;
    if (gameLayer_) gameLayer_->onCoinsUpdate(coins);
}

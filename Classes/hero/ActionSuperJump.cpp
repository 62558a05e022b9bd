/*
 * Moves a node along parabolas, either as a single engine hop whose peak time can be asked for, or
 * as a chosen piece of the curve 4*H*s*(1-s), where H is the sum of two heights. At creation
 * chooseCurve() picks the piece and its heights, and computeTimeRatio() then derives u and v from
 * them, so that order matters. On each update curveTime() turns the action's time into s, and the
 * height there is added to a start position that also absorbs outside moves.
 */
#include "hero/ActionSuperJump.h"

#include <cmath>
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

using namespace engine;

// --- SuperJumpBy ----------------------------------------------------------------------

SuperJumpBy* SuperJumpBy::create(float duration, const Vec2& delta, float height) {
    SuperJumpBy* a = new SuperJumpBy();
    if (a->initWithDuration(duration, delta, height, 1)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

// With h = 100, dy = 100 and 0.8 seconds, s is 500/800 = 0.625 and the peak comes at 0.5 seconds.
// The formula holds for a single hop, the count create() passes.
float SuperJumpBy::getMaxYTime() const {
    float h = getHeight();
    if (h == 0) return 0;
    // d/ds of 4*h*s*(1-s) + dy*s vanishes at s = (dy + 4h) / (8h).
    float t = (getDelta().y + 4 * h) / (8 * h) * getDuration();
    // A drop of more than 4h puts the vertex before the start: h = 50 and dy = -300 give s =
    // -0.25, so the start is the highest point.
    if (!(t > 0)) return 0;     // also catches NaN
    return t;
}

SuperJumpBy* SuperJumpBy::clone() const { return create(getDuration(), getDelta(), getHeight()); }

// --- ZephyxJumpBy ---------------------------------------------------------------------

static bool isZero(float v) { return std::fabs(v) < ZephyxJumpBy::kEpsilon; }

ZephyxJumpBy* ZephyxJumpBy::create(float duration, const Vec2& delta, float height,
                                   float tailDistance) {
    ZephyxJumpBy* a = new ZephyxJumpBy();
    if (a->initWithDuration(duration, delta, height, tailDistance)) {
        a->autorelease();
        a->setFactor(4);
        return a;
    }
    delete a;
    return nullptr;
}

// A negative tailDistance is tested first and wins over the other choices. For example, y = -300
// with height 100 gives type 1 with heights 100 and 300: up 100, then down 400. y = 300 with
// height 400 gives type 4 with the same two heights: up 400, then down 100.
void ZephyxJumpBy::chooseCurve(float y, float height, float tailDistance) {
    if (tailDistance < 0) {
        ENGINE_ASSERT(isZero(height) && y <= 0,
                      "Parameter height or position.y Illegal, when tailDistance is set.");
        height1_ = -y;
        height2_ = -tailDistance;
        curveType_ = 3;
    } else if (isZero(y)) {
        ENGINE_ASSERT(!isZero(height), "Parameter height Illegal(0), when position.y is 0!");
        height1_ = height;
        height2_ = 0;
        curveType_ = 6;
    } else if (y < 0) {
        if (isZero(height)) {
            height1_ = -y;
            height2_ = 0;
            curveType_ = 2;
        } else if (height > 0) {
            height1_ = height;
            height2_ = -y;
            curveType_ = 1;
        } else {
            ENGINE_ASSERT(false, "Parameter height Illegal(0), when position.y less than 0!");
        }
    } else if (isZero(height - y)) {
        height1_ = height;
        height2_ = 0;
        curveType_ = 5;
    } else if (height > y) {
        height1_ = height - y;
        height2_ = y;
        curveType_ = 4;
    } else {
        ENGINE_ASSERT(false, "Parameter height Illegal, when position.y greater than 0!");
    }
}

// Rising through height1_ and then falling through both heights takes a time of which u is the
// rise's share; v = 1 - 2u is the share left for the extra drop. Heights 100 and 300 give r = 6, a
// radicand of 16 and u = 2/6 = 1/3, so v is 1/3 too.
void ZephyxJumpBy::computeTimeRatio() {
    float u = 0;
    if (isZero(height1_)) {
        ENGINE_ASSERT(false, "height1 can not be 0");
    } else if (!isZero(height2_)) {
        double r = 2.0 * height2_ / height1_;
        double radicand = 2.0 * r + 4.0;
        // A negative radicand (heights of opposite signs) has no real segment: run the
        // degenerate one instead of spreading NaN into the node's position.
        if (radicand < 0) {
            logError("ZephyxJumpBy: heights %f and %f give no parabola; using a plain hop",
                     height1_, height2_);
        } else {
            u = static_cast<float>((std::sqrt(radicand) - 2.0) / r);
            if (!std::isfinite(u)) u = 0;
        }
    }
    // u is still 0 when height2_ is 0 or no usable value came out; a ratio of 1 keeps the
    // divisions by u finite.
    if (isZero(u)) {
        timeRatio_ = curveType_ == 6 ? 0.5f : 1.0f;
        timeOffset_ = 0;
    } else {
        timeRatio_ = u;
        timeOffset_ = (curveType_ == 5 || curveType_ == 2) ? 0 : 1 - 2 * u;
    }
}

bool ZephyxJumpBy::initWithDuration(float duration, const Vec2& delta, float height,
                                    float tailDistance) {
    // Cleared first because chooseCurve() sets nothing for an illegal combination; type 0 with
    // zero heights adds no vertical movement.
    curveType_ = 0;
    height1_ = height2_ = 0;
    firstTick_ = true;
    chooseCurve(delta.y, height, tailDistance);
    computeTimeRatio();
    delta_ = delta;
    height_ = height;
    tailDistance_ = tailDistance;
    givenDuration_ = duration;
    // With y = -100 and a tail of -800, u is 1/4 and v is 1/2, so a given 0.2 seconds becomes 0.4.
    if (curveType_ == 3) {
        // The given time is the fall so far; the tail gets the time the same parabola
        // needs for the extra drop.
        float scaled = duration * timeOffset_ / timeRatio_;
        if (std::isfinite(scaled) && scaled > 0) {
            duration = scaled;
        } else {
            logError("ZephyxJumpBy: tail time %f is not usable; keeping %f", scaled, duration);
        }
    }
    return ActionInterval::initWithDuration(duration);
}

void ZephyxJumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // update() shifts startPosition_ on its first tick, so a rerun needs both the flag and the
    // position set afresh.
    firstTick_ = true;
    if (target) startPosition_ = previousPosition_ = target->getPosition();
}

float ZephyxJumpBy::curveTime(float t) const {
    float s = remappedTime(t);
    // Degenerate heights can make the remap divide by zero: fall back to plain time.
    return std::isfinite(s) ? s : t;
}

float ZephyxJumpBy::remappedTime(float t) const {
    const float u = timeRatio_, v = timeOffset_;
    // With heights 100 and 300, type 1 runs s from 1/4 to 1, type 3 from 3/4 to 1 and type 4 from
    // 0 to 3/4. Types 2 and 5 have u = 1 and cover 1/2 to 1 and 0 to 1/2, the two sides of the
    // apex.
    switch (curveType_) {
        case 1: return (v + t) / (v + 1);
        case 2: return (u + t) / (2 * u);
        case 3: {
            float a = 2 * u / v;
            return (a + 1 + t) / (a + 2);
        }
        case 4: return t / (v + 1);
        case 5: return t / (u + 1);
        default: return t;    // 0 and 6
    }
}

void ZephyxJumpBy::update(float t) {
    Node* node = getTarget();
    if (!node) return;
    float s = curveTime(t);
    Vec2 p = node->getPosition();
    // s*(1-s) peaks at 1/4, so a factor of 4 puts the apex exactly at height1_ + height2_.
    const float apex = (height1_ + height2_) * factor_;
    if (firstTick_) {
        // Segments that begin above the parabola's base start from the node's own place.
        float f = std::fmod(s, 1.0f);
        // Type 1 with heights 100 and 300 begins 300 up the curve, so the base goes 300 below the
        // node and this tick makes no vertical jump.
        float y0 = apex * f * (1 - f);
        previousPosition_ = startPosition_;
        startPosition_ = startPosition_ - Vec2(0, y0);
        p = previousPosition_;
        firstTick_ = false;
    }
    float f = std::fmod(s, 1.0f);
    float y = apex * f * (1 - f);
    // Sideways motion uses the plain t, so its pace does not depend on the segment.
    float x = delta_.x * t;
    startPosition_ = startPosition_ + (p - previousPosition_);   // carry external moves
    Vec2 n = startPosition_ + Vec2(x, y);
    node->setPosition(n);
    previousPosition_ = n;
}

ZephyxJumpBy* ZephyxJumpBy::clone() const {
    ZephyxJumpBy* a = create(givenDuration_, delta_, height_, tailDistance_);
    if (a) a->setFactor(factor_);
    return a;
}

ZephyxJumpBy* ZephyxJumpBy::reverse() const {
    return create(givenDuration_, Vec2(-delta_.x, -delta_.y), height_, tailDistance_);
}

#pragma once
// The hero's jump actions.
// SuperJumpBy: the engine's one-hop parabolic jump that also tells when it peaks.
// ZephyxJumpBy: runs one chosen segment of a jump parabola (full hop, rise to the apex,
// rise over the apex to another level, fall from the apex, or the tail of a fall).
#include "engine/actions/JumpBy.h"

class SuperJumpBy : public engine::JumpBy {
public:
    static SuperJumpBy* create(float duration, const engine::Vec2& delta, float height);

    // Seconds from the start to the highest point; 0 for no height or a peak at the start.
    float getMaxYTime() const;

    SuperJumpBy* clone() const override;

private:
    SuperJumpBy() = default;
};

class ZephyxJumpBy : public engine::ActionInterval {
public:
    static ZephyxJumpBy* create(float duration, const engine::Vec2& delta, float height,
                                float tailDistance);
    bool initWithDuration(float duration, const engine::Vec2& delta, float height,
                          float tailDistance);

    float getFactor() const { return factor_; }
    void setFactor(float f) { factor_ = f; }
    int getCurveType() const { return curveType_; }
    float getHeight1() const { return height1_; }
    float getHeight2() const { return height2_; }
    float getTimeRatio() const { return timeRatio_; }
    float getTimeOffset() const { return timeOffset_; }

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    ZephyxJumpBy* clone() const override;
    ZephyxJumpBy* reverse() const override;

    static constexpr float kEpsilon = 1e-7f;

private:
    ZephyxJumpBy() = default;
    float curveTime(float t) const;     // the parabola's own time s for the action's t
    float remappedTime(float t) const;
    void chooseCurve(float y, float height, float tailDistance);
    void computeTimeRatio();

    float factor_ = 4;
    float height1_ = 0;
    float height2_ = 0;
    float timeRatio_ = 0;       // u
    float timeOffset_ = 0;      // v
    bool firstTick_ = true;
    int curveType_ = 0;
    engine::Vec2 startPosition_;
    engine::Vec2 delta_;
    float height_ = 0;
    float tailDistance_ = 0;
    engine::Vec2 previousPosition_;
    float givenDuration_ = 0;   // before the tail rescale, so copies are not rescaled twice
};

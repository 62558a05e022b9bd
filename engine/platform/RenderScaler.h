#pragma once
// The share of the device's pixels (along each side) that frames are drawn with, chosen from
// how long frames take: on a slow GPU a page draws fewer pixels rather than fewer frames.
//
// Frame intervals are judged over short windows (about half a second). A window whose median
// runs long lowers the scale: by as many steps as the fill time says it must (time goes with
// the pixels filled), at least one, never below the floor. A long stretch of windows on time
// tries one step up; a step up whose first windows run long goes straight back down, and the
// next try waits twice as long, so the scale settles instead of swinging.
//
//   RenderScaler scaler(0.5f);
//   if (scaler.addFrame(intervalMs)) resizeCanvas(cssPixels * ratio * scaler.getScale());
#include <cstddef>
#include <vector>

namespace engine {

class RenderScaler {
public:
    static constexpr double kBudgetMs = 1000.0 / 60;    // the frame rate kept: 60 a second
    static constexpr double kLongMs = kBudgetMs * 1.1;  // a window median above this runs long
    static constexpr double kOnTimeMs = kBudgetMs * 1.05;   // ... at most this is on time
    static constexpr double kWindowMs = 500;            // frames judged together
    static constexpr size_t kWindowFrames = 5;          // ... and at least this many of them
    static constexpr double kProbeWindowMs = 200;       // ... shorter after a step up: a step
                                                        // that does not hold costs little
    static constexpr double kSettleMs = 100;            // frames ignored after a change
    static constexpr double kFirstRaiseMs = 2000;       // on time this long before a step up
    static constexpr double kLongestRaiseMs = 64000;    // the wait doubles up to this
    static constexpr double kConfirmMs = 1500;          // a step up on time this long holds
    static constexpr float kStep = 0.85f;               // each step keeps 72% of the pixels

    // The floor is the least scale allowed, in (0, 1]; the scale starts at 1.
    explicit RenderScaler(float floor = 0.5f);
    void setFloor(float floor);    // keeps the scale where it is when still allowed
    float getFloor() const { return steps_.back(); }

    // One frame's interval in milliseconds; true when getScale() changed.
    bool addFrame(double intervalMs);
    float getScale() const { return steps_[step_]; }
    const std::vector<float>& getSteps() const { return steps_; }
    // A new viewport: steps up that ran long before may hold now.
    void forgetFailedRaises();

private:
    bool judge(double medianMs, double windowMs);
    bool stepTo(size_t step);
    size_t stepDownFor(double medianMs) const;

    std::vector<float> steps_;    // from 1 down to the floor
    size_t step_ = 0;
    std::vector<double> window_;
    double windowMs_ = 0;
    double settleMs_ = 0;
    double onTimeMs_ = 0;         // since the last change or the last window not on time
    double raiseAfterMs_ = kFirstRaiseMs;
    bool raising_ = false;        // the last change was a step up not yet confirmed
};

}  // namespace engine

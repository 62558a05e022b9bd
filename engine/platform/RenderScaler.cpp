#include "engine/platform/RenderScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kStallMs = 1000;   // one stall (a tab switch, a debugger) counts as no more
constexpr double kAimShare = 0.9;   // a step down aims a little under the budget

double medianOf(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}
}  // namespace

RenderScaler::RenderScaler(float floor) { setFloor(floor); }

void RenderScaler::setFloor(float floor) {
    if (!(floor > 0) || floor > 1) floor = 1;
    const float scale = steps_.empty() ? 1.0f : getScale();
    steps_.assign(1, 1.0f);
    // Steps closer than 5% to the floor would be a change nobody sees.
    while (steps_.back() * kStep > floor * 1.05f) steps_.push_back(steps_.back() * kStep);
    if (floor < 1) steps_.push_back(floor);
    step_ = 0;
    while (step_ + 1 < steps_.size() && steps_[step_] > scale + 1e-4f) ++step_;
}

void RenderScaler::forgetFailedRaises() {
    raiseAfterMs_ = kFirstRaiseMs;
    raising_ = false;
    onTimeMs_ = 0;
}

bool RenderScaler::addFrame(double intervalMs) {
    if (!std::isfinite(intervalMs) || intervalMs <= 0) return false;
    intervalMs = std::min(intervalMs, kStallMs);
    if (settleMs_ > 0) {
        settleMs_ -= intervalMs;   // the resize itself costs a frame or two
        return false;
    }
    window_.push_back(intervalMs);
    windowMs_ += intervalMs;
    if (windowMs_ < (raising_ ? kProbeWindowMs : kWindowMs) || window_.size() < kWindowFrames) return false;
    const double median = medianOf(window_);
    const double span = windowMs_;
    window_.clear();
    windowMs_ = 0;
    return judge(median, span);
}

bool RenderScaler::judge(double medianMs, double windowMs) {
    if (medianMs > kLongMs) {
        onTimeMs_ = 0;
        if (raising_) {
            // The step up did not hold: back to the one that did, and wait longer next time.
            raising_ = false;
            raiseAfterMs_ = std::min(raiseAfterMs_ * 2, kLongestRaiseMs);
            return stepTo(step_ + 1);
        }
        return stepTo(stepDownFor(medianMs));
    }
    if (medianMs > kOnTimeMs) {
        onTimeMs_ = 0;   // close to the budget: neither up nor down
        return false;
    }
    onTimeMs_ += windowMs;
    if (raising_ && onTimeMs_ >= kConfirmMs) raising_ = false;
    if (raising_ || step_ == 0 || onTimeMs_ < raiseAfterMs_) return false;
    raising_ = true;
    return stepTo(step_ - 1);
}

// Fill time goes with the pixels, the square of the scale: the step that would bring this
// median under the budget, at least one step down.
size_t RenderScaler::stepDownFor(double medianMs) const {
    const double wanted = getScale() * std::sqrt(kBudgetMs * kAimShare / medianMs);
    size_t step = std::min(step_ + 1, steps_.size() - 1);
    while (step + 1 < steps_.size() && steps_[step] > wanted) ++step;
    return step;
}

bool RenderScaler::stepTo(size_t step) {
    if (step >= steps_.size() || step == step_) return false;
    step_ = step;
    onTimeMs_ = 0;
    settleMs_ = kSettleMs;
    window_.clear();
    windowMs_ = 0;
    return true;
}

}  // namespace engine

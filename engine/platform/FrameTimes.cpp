/*
 * Keeps the latest samples in a ring that starts overwriting at its oldest entry once full;
 * percentile() sorts a copy, leaving that order intact.
 */
#include "engine/platform/FrameTimes.h"
#include <algorithm>
#include <cmath>

namespace engine {

FrameTimes::FrameTimes(size_t capacity) : capacity_(capacity > 0 ? capacity : 1) { samples_.reserve(capacity_); }

void FrameTimes::add(double milliseconds) {
    if (samples_.size() < capacity_) {
        samples_.push_back(milliseconds);
        return;
    }
    samples_[next_] = milliseconds;
    next_ = (next_ + 1) % capacity_;
}

void FrameTimes::clear() {
    samples_.clear();
    next_ = 0;
}

double FrameTimes::percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted(samples_);
    std::sort(sorted.begin(), sorted.end());
    // Ranks count from 1: for four samples, p = 50 gives rank 2, index 1, the second smallest
    // rather than a mean.
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace engine

#pragma once
// The last frames' durations in milliseconds, for the median and a high percentile that a
// page or a report shows (the oldest sample makes room for a new one).
#include <cstddef>
#include <vector>

namespace engine {

class FrameTimes {
public:
    explicit FrameTimes(size_t capacity = 600);
    void add(double milliseconds);
    void clear();
    size_t count() const { return samples_.size(); }
    // The nearest-rank percentile (0 < p <= 100) of the samples held; 0 when there are none.
    double percentile(double p) const;
    double median() const { return percentile(50); }

private:
    std::vector<double> samples_;
    size_t capacity_;
    size_t next_ = 0;   // where the next sample goes once full
};

}  // namespace engine

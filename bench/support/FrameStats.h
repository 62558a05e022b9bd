#pragma once
// Per-frame times gathered over a run, summarised the way frame budgets are judged:
// the median, the 95th percentile, the worst frame and how many frames went over a limit.
#include <algorithm>
#include <cstddef>
#include <vector>

class FrameStats {
public:
    void add(double seconds) { times_.push_back(seconds); }
    size_t count() const { return times_.size(); }
    bool empty() const { return times_.empty(); }

    // q in [0, 1]; the nearest-rank percentile, 0 without samples.
    double percentile(double q) const {
        if (times_.empty()) return 0;
        std::vector<double> sorted = times_;
        std::sort(sorted.begin(), sorted.end());
        size_t rank = static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(rank, sorted.size() - 1)];
    }
    double median() const { return percentile(0.5); }
    double max() const { return times_.empty() ? 0 : *std::max_element(times_.begin(), times_.end()); }
    size_t countOver(double limit) const {
        return static_cast<size_t>(std::count_if(times_.begin(), times_.end(), [limit](double t) { return t > limit; }));
    }
    const std::vector<double>& times() const { return times_; }

private:
    std::vector<double> times_;
};

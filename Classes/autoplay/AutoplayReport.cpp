/*
 * Formats finished autoplay runs as text without changing them or keeping anything between calls.
 * The summary passes each measured field through one statistics helper, then counts runs by cause
 * and by final level, and hands the level counts to the ending shares for its last line. Run
 * numbers are printed one higher than the stored 0-based ones.
 */
#include "autoplay/AutoplayReport.h"
#include <algorithm>
#include <cstdio>
#include <map>

std::string AutoplayReport::runLine(const AutoplayResult& r) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "run %4d  height %7d  coins %6d  level %2d  %-13s frames %6lu  revives %d%s", r.run + 1,
                  r.height, r.coins, r.level, r.cause.c_str(), r.frames, r.revives, r.firstFall ? "  first fall" : "");
    return buf;
}

namespace {

struct Stats {
    double mean = 0;
    long min = 0, median = 0, max = 0;
};

// The getter picks the field and must return something that fits a long. With no runs every figure
// stays 0, which also avoids dividing by zero.
template <typename Get>
Stats statsOf(const std::vector<AutoplayResult>& runs, Get get) {
    Stats s;
    if (runs.empty()) return s;
    std::vector<long> v;
    for (const AutoplayResult& r : runs) v.push_back(get(r));
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (long x : v) sum += static_cast<double>(x);
    s.mean = sum / static_cast<double>(v.size());
    s.min = v.front();
    s.max = v.back();
    // With an even count this is the upper of the two middle values, not their average: 10, 20,
    // 30, 40 gives index 2, so 30.
    s.median = v[v.size() / 2];
    return s;
}

}  // namespace

std::string AutoplayReport::summary(const std::vector<AutoplayResult>& runs) {
    std::string out;
    char buf[200];
    std::snprintf(buf, sizeof buf, "autoplay: %zu runs\n%-8s %10s %10s %10s %10s\n", runs.size(), "", "min", "median",
                  "mean", "max");
    out += buf;
    auto row = [&](const char* name, Stats s) {
        std::snprintf(buf, sizeof buf, "%-8s %10ld %10ld %10.1f %10ld\n", name, s.min, s.median, s.mean, s.max);
        out += buf;
    };
    row("height", statsOf(runs, [](const AutoplayResult& r) { return static_cast<long>(r.height); }));
    row("coins", statsOf(runs, [](const AutoplayResult& r) { return static_cast<long>(r.coins); }));
    row("level", statsOf(runs, [](const AutoplayResult& r) { return static_cast<long>(r.level); }));
    row("frames", statsOf(runs, [](const AutoplayResult& r) { return static_cast<long>(r.frames); }));
    // Ordered maps, so causes print alphabetically and levels ascending whatever order the runs
    // ended in.
    std::map<std::string, int> causes;
    std::map<int, int> levels;
    int firstFalls = 0;
    for (const AutoplayResult& r : runs) ++causes[r.cause], ++levels[r.level], firstFalls += r.firstFall;
    out += "ends:";
    for (const auto& c : causes) out += " " + c.first + " " + std::to_string(c.second) + ";";
    out += " on the first fall " + std::to_string(firstFalls) + ";";
    out += "\nlevel reached:";
    for (const auto& l : levels) out += " " + std::to_string(l.first) + ": " + std::to_string(l.second) + ";";
    return out + "\n" + endingShares(levels);
}

// Of the runs that reached each level, the share that ended there.
std::string AutoplayReport::endingShares(const std::map<int, int>& endedIn) {
    if (endedIn.empty()) return "";
    std::string out = "ended of arrivals:";
    int arrived = 0;
    for (const auto& l : endedIn) arrived += l.second;
    char buf[64];
    // Walks the gaps too, so a level where no run ended still gets its 0% entry. With {1: 2, 3: 1}
    // it prints 1: 2/3 67%, 2: 0/1 0%, 3: 1/1 100%.
    for (int level = endedIn.begin()->first; level <= endedIn.rbegin()->first; ++level) {
        auto it = endedIn.find(level);
        const int ended = it == endedIn.end() ? 0 : it->second;
        std::snprintf(buf, sizeof buf, " %d: %d/%d %.0f%%;", level, ended, arrived, 100.0 * ended / arrived);
        out += buf;
        // Runs that ended here never reach the next level, so they leave its divisor.
        arrived -= ended;
    }
    return out + "\n";
}

std::string AutoplayReport::csv(const std::vector<AutoplayResult>& runs) {
    std::string out = std::string(kCsvHeader) + "\n";
    char buf[200];
    for (const AutoplayResult& r : runs) {
        // The order of these fields must match kCsvHeader; a change to one needs the same change
        // in the other.
        std::snprintf(buf, sizeof buf, "%d,%ld,%d,%d,%d,%s,%lu,%d,%s,%d,%d,%d,%d,%s,%d,", r.run + 1, r.seed, r.height,
                      r.coins, r.level, r.cause.c_str(), r.frames, r.revives, r.skill.c_str(), r.startLevel, r.levelHeight,
                      r.relaunches, r.firstFall ? 1 : 0, r.endSegment.c_str(), r.endSegmentY);
        out += buf;
        // Spaces, not commas, keep this variable-length list in one last column, left empty if no
        // new level was reached.
        for (size_t i = 0; i < r.levelFrames.size(); ++i) out += (i ? " " : "") + std::to_string(r.levelFrames[i]);
        out += "\n";
    }
    return out;
}

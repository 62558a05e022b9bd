// The difficulty curve on a small sample, so that a change to a level or to the hero's
// numbers cannot wreck it unnoticed: CTest has the average bot play 60 runs through the
// first levels (balance.sample.*) and this check reads their CSV (ZEPHYX_BALANCE_CSV). The
// bounds are the curve's own (docs/balance.md) with a margin that 60 runs need: few runs
// may end on the first fall, no early level may end most of its runs, level 1 must still
// end some, and no level may end far fewer than the one before it.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SampleRun {
    int level = 0;
    bool firstFall = false;
    bool cut = false;   // ended by the level limit, not by a fall
};

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    return cells;
}

// The runs of the autoplay CSVs named in the variable (separated by '|').
std::vector<SampleRun> readSample(const std::string& paths, std::string* error) {
    std::vector<SampleRun> runs;
    std::stringstream list(paths);
    std::string path;
    while (std::getline(list, path, '|')) {
        std::ifstream f(path);
        std::string line;
        if (!f || !std::getline(f, line)) {
            *error = "cannot read " + path;
            return {};
        }
        std::map<std::string, size_t> column;
        const std::vector<std::string> header = split(line);
        for (size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
        for (const char* needed : {"level", "cause", "first_fall"}) {
            if (!column.count(needed)) {
                *error = path + " has no column " + needed;
                return {};
            }
        }
        while (std::getline(f, line)) {
            const std::vector<std::string> cells = split(line);
            if (cells.size() < header.size() - 1) continue;   // the last cell may be empty
            SampleRun r;
            r.level = std::atoi(cells[column["level"]].c_str());
            r.firstFall = cells[column["first_fall"]] == "1";
            r.cut = cells[column["cause"]] == "level limit";
            runs.push_back(r);
        }
    }
    return runs;
}

TEST(BalanceSample, TheFirstLevelsKeepTheirCurve) {
    const char* paths = std::getenv("ZEPHYX_BALANCE_CSV");
    if (!paths) GTEST_SKIP() << "played by CTest's balance.sample runs, which name their CSV";
    std::string error;
    const std::vector<SampleRun> runs = readSample(paths, &error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_GE(runs.size(), 50u);
    int firstFalls = 0, top = 0;
    for (const SampleRun& r : runs) {
        firstFalls += r.firstFall;
        top = std::max(top, r.level);
    }
    // At most 3 % should end on the first fall after the launch; a sample of 60 may show 5.
    EXPECT_LE(firstFalls * 100, 9 * static_cast<int>(runs.size())) << firstFalls << " first falls";
    double previous = -1;
    for (int level = 1; level <= top; ++level) {
        int arrived = 0, ended = 0, cut = 0;
        for (const SampleRun& r : runs) {
            if (r.level >= level) ++arrived;
            if (r.level == level) ++(r.cut ? cut : ended);
        }
        if (arrived < 15 || cut > 0) break;   // too few to tell, or the level the runs stop at
        const double share = static_cast<double>(ended) / arrived;
        // No level should end more than 60 % of its arrivals; 80 % is far off.
        EXPECT_LE(share, 0.80) << "level " << level << ": " << ended << " of " << arrived << " end there";
        if (level == 1) {
            EXPECT_GE(share, 0.12) << "level 1 ends hardly any run: " << ended << " of " << arrived;
        }
        // The share rises from level to level; a drop of 30 points is no sampling accident.
        if (previous >= 0) {
            EXPECT_GE(share, previous - 0.30) << "level " << level << " after " << previous;
        }
        previous = share;
    }
}

}  // namespace

// The bot's steering and its report: it turns the short way round a wrapping screen, holds
// still close to the target, and its CSV and summary agree with the runs.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayReport.h"

namespace {

TEST(AutoplayBot, SteersTheShortWayAndHoldsStillNearTheTarget) {
    const struct {
        float hero, target, want;
    } cases[] = {
        {240, 243, 0},          // close enough: no tilt
        {240, 295, 0.5f},       // right, in proportion
        {240, 100, -0.8f},      // far left: full tilt, capped
        {20, 460, -0.364f},     // across the right edge is shorter: left
        {460, 20, 0.364f},      // and back across it
    };
    for (const auto& c : cases)
        EXPECT_NEAR(AutoplayBot::steerTilt(c.hero, c.target, 480), c.want, 0.0011f) << c.hero << " -> " << c.target;
}

TEST(AutoplayBot, TiltIsSentInThousandths) {
    const float t = AutoplayBot::steerTilt(0, 37.7f, 480);
    EXPECT_FLOAT_EQ(t * 1000, static_cast<float>(static_cast<int>(t * 1000 + 0.5f)));
}

TEST(AutoplayBot, EveryRunOfASessionHasItsOwnSeed) {
    std::vector<long> seen;
    for (long seed : {0L, 1L})
        for (int run = 0; run < 50; ++run) seen.push_back(AutoplayBot::runSeed(seed, run));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(AutoplayBot::runSeed(3, 4), AutoplayBot::runSeed(3, 4));
}

TEST(AutoplayReport, CsvHasOneRowPerRunAndSummaryCountsTheEnds) {
    std::vector<AutoplayResult> runs(3);
    runs[0] = {0, 11, 1000, 20, 1, "no relaunch", 600, 0};
    runs[1] = {1, 12, 3000, 60, 2, "knocked down", 1800, 1};
    runs[2] = {2, 13, 2000, 40, 2, "no relaunch", 1200, 0};
    const std::string csv = AutoplayReport::csv(runs);
    EXPECT_EQ(csv, std::string(AutoplayReport::kCsvHeader) +
                       "\n1,11,1000,20,1,no relaunch,600,0\n2,12,3000,60,2,knocked down,1800,1\n3,13,2000,40,2,no relaunch,1200,0\n");
    const std::string summary = AutoplayReport::summary(runs);
    EXPECT_NE(summary.find("height         1000       2000     2000.0       3000"), std::string::npos) << summary;
    EXPECT_NE(summary.find("knocked down 1; no relaunch 2;"), std::string::npos) << summary;
    EXPECT_NE(summary.find("1: 1; 2: 2;"), std::string::npos) << summary;
    EXPECT_NE(AutoplayReport::summary({}).find("0 runs"), std::string::npos);
}

}  // namespace

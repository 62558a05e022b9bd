// The bot's steering, skills, dice and report: it turns the short way round a wrapping
// screen, holds still close to the target, knows when it will reach a height, the skills
// are ordered, its dice repeat, and its CSV and summary agree with the runs.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "autoplay/AutoplayBot.h"
#include "autoplay/AutoplayReport.h"
#include "autoplay/AutoplaySkill.h"
#include "autoplay/BotPilot.h"
#include "autoplay/BotRandom.h"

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

TEST(AutoplayBot, KnowsWhenAJumpGetsHimToAHeight) {
    // A coin jump: 1167 points a second up, slowing by 1605 a second: its top is 424 up.
    const struct {
        float dy, v, g, want;
    } cases[] = {
        {0, 1167, 1605, 0},
        {300, 1167, 1605, 0.3336f},    // on the way up
        {420, 1167, 1605, 0.6542f},    // just below the top
        {430, 1167, 1605, -1},         // above the top: never
        {-200, 1167, 1605, 1.6091f},   // below, coming down again
        {-200, -600, 1605, 0.2498f},   // already falling
        {600, 1200, 0, 0.5f},          // a boost: straight up at its speed
        {-100, 1200, 0, -1},           // a boost never comes down
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BotPilot::timeToHeight(c.dy, c.v, c.g), c.want, 0.002f) << c.dy << " at " << c.v;
}

TEST(AutoplaySkill, TheSkillsAreKnownByNameAndOrdered) {
    AutoplaySkill novice, average, expert, perfect, none;
    ASSERT_TRUE(AutoplaySkill::byName("novice", &novice));
    ASSERT_TRUE(AutoplaySkill::byName("average", &average));
    ASSERT_TRUE(AutoplaySkill::byName("expert", &expert));
    ASSERT_TRUE(AutoplaySkill::byName("perfect", &perfect));
    EXPECT_FALSE(AutoplaySkill::byName("Expert", &none));
    EXPECT_FALSE(AutoplaySkill::byName("", &none));
    EXPECT_FALSE(novice.judgesSideways);   // a novice goes for what he sees, in reach or not
    EXPECT_TRUE(average.judgesSideways);
    // Reactions of about 300, 200 and 120 ms, in frames of a sixtieth of a second.
    EXPECT_EQ(novice.reactionFrames, 18);
    EXPECT_EQ(average.reactionFrames, 12);
    EXPECT_EQ(expert.reactionFrames, 7);
    const AutoplaySkill* ladder[] = {&novice, &average, &expert};
    for (int i = 0; i < 2; ++i) {
        const AutoplaySkill& worse = *ladder[i];
        const AutoplaySkill& better = *ladder[i + 1];
        EXPECT_GT(worse.reactionFrames, better.reactionFrames) << worse.name;
        EXPECT_GE(worse.aimSigma, better.aimSigma) << worse.name;
        EXPECT_GE(worse.tiltSigma, better.tiltSigma) << worse.name;
        EXPECT_GE(worse.lapses, better.lapses) << worse.name;
        EXPECT_LE(worse.anticipation, better.anticipation) << worse.name;
        EXPECT_LE(worse.maxTilt, better.maxTilt) << worse.name;
        EXPECT_GE(worse.misjudge, better.misjudge) << worse.name;
        EXPECT_FALSE(better.perfect);
    }
    EXPECT_GT(novice.misjudge, 0);   // only a novice takes one item for another
    EXPECT_EQ(expert.misjudge, 0);
    EXPECT_TRUE(perfect.perfect);
    EXPECT_EQ(perfect.reactionFrames, 0);
}

TEST(BotRandom, TheSameSeedRollsTheSameDice) {
    BotRandom a(42), b(42), c(43);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = a.uniform();
        EXPECT_EQ(x, b.uniform());
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 1);
        same += x == c.uniform();
    }
    EXPECT_LT(same, 3);
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.gaussian(3), b.gaussian(3));   // the spare is dropped on seeding
}

TEST(BotRandom, GaussianNoiseHasTheSpreadAskedFor) {
    BotRandom r(5);
    double sum = 0, squares = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double x = r.gaussian(10);
        sum += x;
        squares += x * x;
    }
    const double mean = sum / n, sd = std::sqrt(squares / n - mean * mean);
    EXPECT_NEAR(mean, 0, 0.3);
    EXPECT_NEAR(sd, 10, 0.3);
}

AutoplayResult result(int run, int height, int level, const char* cause, unsigned long frames) {
    AutoplayResult r;
    r.run = run;
    r.seed = 11 + run;
    r.height = height;
    r.coins = height / 50;
    r.level = level;
    r.cause = cause;
    r.frames = frames;
    r.skill = "average";
    return r;
}

TEST(AutoplayReport, CsvHasOneRowPerRunAndSummaryCountsTheEnds) {
    std::vector<AutoplayResult> runs = {result(0, 1000, 1, "no relaunch", 600), result(1, 3000, 2, "knocked down", 1800),
                                        result(2, 2000, 2, "no relaunch", 1200)};
    runs[0].firstFall = true;
    runs[1].revives = 1;
    runs[1].levelHeight = 1500;
    runs[1].relaunches = 40;
    runs[1].levelFrames = {900};
    runs[1].endSegment = "ForeGroupLayer_002_003.ccbi";
    runs[1].endSegmentY = 812;
    runs[2].startLevel = 2;
    const std::string csv = AutoplayReport::csv(runs);
    EXPECT_EQ(csv, std::string(AutoplayReport::kCsvHeader) +
                       "\n1,11,1000,20,1,no relaunch,600,0,average,1,0,0,1,,0,"
                       "\n2,12,3000,60,2,knocked down,1800,1,average,1,1500,40,0,ForeGroupLayer_002_003.ccbi,812,900"
                       "\n3,13,2000,40,2,no relaunch,1200,0,average,2,0,0,0,,0,\n");
    const std::string summary = AutoplayReport::summary(runs);
    EXPECT_NE(summary.find("height         1000       2000     2000.0       3000"), std::string::npos) << summary;
    EXPECT_NE(summary.find("knocked down 1; no relaunch 2; on the first fall 1;"), std::string::npos) << summary;
    EXPECT_NE(summary.find("1: 1; 2: 2;"), std::string::npos) << summary;
    EXPECT_NE(AutoplayReport::summary({}).find("0 runs"), std::string::npos);
}

// Of the runs that got to a level, the share that ended there; a level nobody ended in but
// that runs went through still shows, with its zero.
TEST(AutoplayReport, EndingSharesCountTheRunsThatReachedEachLevel) {
    EXPECT_EQ(AutoplayReport::endingShares({{1, 2}, {3, 1}, {4, 1}}),
              "ended of arrivals: 1: 2/4 50%; 2: 0/2 0%; 3: 1/2 50%; 4: 1/1 100%;\n");
    EXPECT_EQ(AutoplayReport::endingShares({}), "");
}

}  // namespace

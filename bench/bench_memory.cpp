// Resident memory of the game as the bot plays it at 480 x 800, one frame in eight drawn
// (one in 32 over a hundred runs): enough for every picture on the way to be drawn and kept. Run each benchmark in a
// process of its own (--benchmark_filter), since the peak is the process's own.
//   BM_Level9Peak: one run with save stars to spare, played until level 9 has begun and
//     a level-up screen has come and gone; counters: peak resident MB, the level reached.
//   BM_HundredRuns: a hundred whole runs in one process; counters: resident MB after the
//     hundredth, its change from the fiftieth to the hundredth, its lowest and highest
//     after each of the last fifty, and the trend over those fifty (the least-squares line
//     through them, from its value at run 51 to run 100), and the same trend of what the
//     allocator holds in use (heap_last50_trend_MB). One reading moves 10 MB from run
//     to run with the pictures read ahead for the next run at that moment, so the trend,
//     not the change between two readings, tells whether it grows. "After a run" is read
//     on the screen that follows it (the result screen), where the run's scene has gone,
//     once the player has looked at it for two seconds: the end of the run itself still
//     holds a run of any length (40 to 50 MB from one run to the next).
#include <benchmark/benchmark.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/platform/TextureCache.h"
#include "support/LiveGame.h"

namespace {
constexpr int kDrawEvery = 8;
constexpr int kDrawEveryInManyRuns = 32;   // a hundred runs are long: fewer frames drawn
constexpr int kResultFrames = 120;

// A field of /proc/self/status in MB ("VmRSS:", "VmHWM:").
double statusMB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key(field);
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0) return std::stod(line.substr(key.size())) / 1024.0;
    return 0;
}

// What the program holds allocated, in MB: unlike the resident size, not moved by how the
// allocator's free pages happen to lie.
double heapInUseMB() {
#ifdef __GLIBC__
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1048576.0;
#else
    return 0;
#endif
}

// The run's scene has been replaced (by the result screen, or home).
bool pastTheRun() {
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    const std::string name = s ? s->getClassName() : "";
    return !name.empty() && name != "GameScene" && name != "TransitionScene";
}

// The rise of the least-squares line through the values, from the first to the last.
double trendOver(const std::vector<double>& values) {
    const double n = static_cast<double>(values.size());
    if (n < 2) return 0;
    double meanX = (n - 1) / 2, meanY = 0;
    for (double v : values) meanY += v / n;
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        sxy += (static_cast<double>(i) - meanX) * (values[i] - meanY);
        sxx += (static_cast<double>(i) - meanX) * (static_cast<double>(i) - meanX);
    }
    return sxy / sxx * (n - 1);
}

// The player looks at the result screen for two seconds before the next press: what the
// next run reads ahead meanwhile is in, rather than whatever share of it the decoder's
// threads had finished in the screen's first frame (readings 10 MB apart from run to run).
void settle(LiveGame* game) {
    for (int i = 0; i < kResultFrames; ++i) game->stepNoBot();
}

void BM_Level9Peak(benchmark::State& state) {
    int level = 0;
    unsigned long frames = 0;
    for (auto _ : state) {
        LiveGame::Options options;
        options.saveStars = 400;   // revives until the run is far past level 9
        LiveGame game(480, 800, options);
        state.counters["launched_MB"] = statusMB("VmRSS:");
        // Past the start of level 9 by a screen of climbing, so its level-up screen and
        // its first segments are in.
        unsigned long sinceNine = 0;
        while (game.step()) {
            if (++frames % kDrawEvery == 0) game.drawTimed();
            level = std::max(level, game.level());
            if (level >= 9 && ++sinceNine > 3000) break;
        }
        state.counters["texture_MB"] = engine::TextureCache::getInstance()->getMemoryBytes() / 1048576.0;
        state.counters["copies_MB"] = engine::Director::getInstance()->getRenderer()->getCopyBytes() / 1048576.0;
        state.counters["read_ahead"] = static_cast<double>(engine::PictureDecoder::getInstance()->getPendingCount());
        state.counters["rss_MB"] = statusMB("VmRSS:");
    }
    state.counters["peak_MB"] = statusMB("VmHWM:");
    state.counters["level"] = level;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_Level9Peak)->Iterations(1)->Unit(benchmark::kSecond);

void BM_HundredRuns(benchmark::State& state) {
    constexpr int kRuns = 100;
    std::vector<double> rss, heap;   // after each run
    for (auto _ : state) {
        LiveGame::Options options;
        options.runs = kRuns;
        LiveGame game(480, 800, options);
        unsigned long frames = 0;
        size_t done = 0;
        while (game.step()) {
            if (++frames % kDrawEveryInManyRuns == 0) game.drawTimed();
            if (game.bot().getResults().size() == done || !pastTheRun()) continue;
            done = game.bot().getResults().size();
            settle(&game);
            rss.push_back(statusMB("VmRSS:"));
            heap.push_back(heapInUseMB());
        }
        if (game.bot().getResults().size() > done) {
            // The bot is done with the last run: its end plays on to the result screen.
            for (int i = 0; i < 1200 && !pastTheRun(); ++i) game.stepNoBot();
            settle(&game);
            rss.push_back(statusMB("VmRSS:"));
            heap.push_back(heapInUseMB());
        }
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["texture_MB"] = engine::TextureCache::getInstance()->getMemoryBytes() / 1048576.0;
    }
    state.counters["runs"] = static_cast<double>(rss.size());
    state.counters["rss_after_100_MB"] = rss.empty() ? 0 : rss.back();
    state.counters["rss_50_to_100_MB"] = rss.size() >= kRuns ? rss[kRuns - 1] - rss[kRuns / 2 - 1] : 0;
    if (rss.size() >= kRuns) {
        const auto last = rss.begin() + kRuns / 2;
        state.counters["rss_last50_min_MB"] = *std::min_element(last, rss.end());
        state.counters["rss_last50_max_MB"] = *std::max_element(last, rss.end());
        state.counters["rss_last50_trend_MB"] = trendOver(std::vector<double>(last, rss.end()));
        state.counters["heap_last50_trend_MB"] = trendOver(std::vector<double>(heap.begin() + kRuns / 2, heap.end()));
    }
    state.counters["peak_MB"] = statusMB("VmHWM:");
}
BENCHMARK(BM_HundredRuns)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

// A real run's drawing: the bot plays a run from the welcome screen with save stars to
// spare, and every frame in which the hero flies is drawn and timed on its own, at the
// sizes of a small and of a tall phone. Counters: median, 95th percentile and worst frame
// in milliseconds, frames over the 16.7 ms budget, and how many live frames were drawn.
// The figures are the drawing thread's CPU time (drawing never waits for anything), so
// another program's time slice on a shared core does not count as drawing; the same
// frames by the clock are the wall_ counters beside them.
#include <benchmark/benchmark.h>

#include "support/FrameStats.h"
#include "support/LiveGame.h"

namespace {
constexpr int kLiveFrames = 6000;   // about a level and a half of climbing

void BM_RunDrawing(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    FrameStats stats, wall;
    for (auto _ : state) {
        LiveGame::Options options;
        options.saveStars = 50;
        LiveGame game(width, height, options);
        while (stats.count() < static_cast<size_t>(kLiveFrames) && game.step()) {
            if (!game.isHeroLive()) continue;
            const LiveGame::DrawTime t = game.drawTimed();
            stats.add(t.cpu);
            wall.add(t.wall);
        }
    }
    state.counters["median_ms"] = stats.median() * 1e3;
    state.counters["p95_ms"] = stats.percentile(0.95) * 1e3;
    state.counters["max_ms"] = stats.max() * 1e3;
    state.counters["over_16ms"] = static_cast<double>(stats.countOver(1.0 / 60));
    state.counters["live_frames"] = static_cast<double>(stats.count());
    state.counters["wall_median_ms"] = wall.median() * 1e3;
    state.counters["wall_p95_ms"] = wall.percentile(0.95) * 1e3;
}
BENCHMARK(BM_RunDrawing)->Args({480, 800})->Args({1080, 2400})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

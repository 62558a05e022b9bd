// The world's share of a frame with five active segments: one scroll step (preview, move,
// level check, hiding, adding, recycling) and one collision pass, and the two together
// with the hero's own step. The counter "frame_share_pct" is the cost as a share of the
// 16.7 ms frame; the aim is below 0.3 % for all three together.
#include <benchmark/benchmark.h>

#include "support/BenchRun.h"

#include <cstdlib>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "hero/Zephyx.h"
#include "shell/AppShell.h"
#include "world/ForeGroupLayer.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

namespace {
constexpr double kFrameSeconds = 1.0 / 60;

// A run with the five segments of level 1 active, the hero rising inside the second.
GameLayer* fiveSegmentRun() {
    GameLayer* layer = startBenchRun("/tmp/zephyx-bench-world");
    layer->loadNextForeground();
    layer->loadNextForeground();
    layer->loadNextForeground();
    layer->getZephyx()->setZephyxStateType(kZephyxStateRasing);
    return layer;
}

void share(benchmark::State& state) {
    state.counters["frame_share_pct"] = benchmark::Counter(
        kFrameSeconds / 100.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A scroll up and the same scroll back, so the world stays where it is.
void BM_ScrollStep(benchmark::State& state) {
    GameLayer* layer = fiveSegmentRun();
    for (auto _ : state) {
        layer->backgroupMove(8);
        layer->backgroupMove(-8);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    share(state);
}
BENCHMARK(BM_ScrollStep);

void BM_CollisionPass(benchmark::State& state) {
    GameLayer* layer = fiveSegmentRun();
    for (auto _ : state) layer->procPlayerItemCollision();
    share(state);
}
BENCHMARK(BM_CollisionPass);

void BM_HeroScrollAndCollision(benchmark::State& state) {
    GameLayer* layer = fiveSegmentRun();
    Zephyx* hero = layer->getZephyx();
    for (auto _ : state) {
        hero->update(static_cast<float>(kFrameSeconds));
        layer->backgroupMove(8);
        layer->procPlayerItemCollision();
        layer->backgroupMove(-8);
    }
    share(state);
}
BENCHMARK(BM_HeroScrollAndCollision);

}  // namespace

BENCHMARK_MAIN();

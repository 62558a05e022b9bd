// The cost of the run's logic without drawing: one frame (actions, hero step, scroll,
// collision pass) as a share of the 16.7 ms frame, and ten simulated minutes of a run in
// which the hero is revived whenever he drops out, as frames per second.
#include <benchmark/benchmark.h>

#include "support/BenchRun.h"

#include <cstdio>
#include <string>
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "hero/Zephyx.h"
#include "shell/AppShell.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

namespace {
constexpr float kDt = 1.0f / 60;

GameLayer* startRun() { return startBenchRun("/tmp/zephyx-bench-run"); }

// One frame of logic: the scheduler runs the actions, then the layer's update.
void logicFrame(GameLayer* layer) {
    Director::getInstance()->getScheduler()->update(kDt);
    Zephyx* z = layer->getZephyx();
    if (z->getZephyxStateType() == kZephyxStateDeath && z->getJumpNode()->numberOfRunningActions() == 0)
        layer->onSave(nullptr);   // keep him flying
}

void BM_RunFrame(benchmark::State& state) {
    GameLayer* layer = startRun();
    for (int i = 0; i < 200; ++i) logicFrame(layer);   // past the wait
    for (auto _ : state) logicFrame(layer);
    state.counters["frame_share_percent"] = benchmark::Counter(
        (1.0 / 60) / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Director::getInstance()->reset();
}
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

void BM_TenMinuteRun(benchmark::State& state) {
    const int frames = 10 * 60 * 60;
    for (auto _ : state) {
        GameLayer* layer = startRun();
        for (int i = 0; i < frames; ++i) logicFrame(layer);
        benchmark::DoNotOptimize(layer->getZephyx()->getScore());
        Director::getInstance()->reset();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TenMinuteRun)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

BENCHMARK_MAIN();

// A level load: the five segment files of one level read, as the world layer does when the
// level-finish screen asks for the next level (aim: < 10 ms). Read through the segment
// loader directly, since the layer keeps a level it has already read.
#include <benchmark/benchmark.h>

#include "support/BenchRun.h"

#include <cstdlib>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "shell/AppShell.h"
#include "world/ForeGroupLayer.h"
#include "world/ForeGroupLayerLoader.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

using namespace engine;

namespace {

GameLayer* startRun() { return startBenchRun("/tmp/zephyx-bench-level"); }

void BM_LoadLevel(benchmark::State& state) {
    startRun();
    int level = 2;
    for (auto _ : state) {
        for (int i = 0; i < GameLayer::kSegmentsPerLevel; ++i)
            benchmark::DoNotOptimize(ForeGroupLayerLoader::load(GameLayer::foregroundFileName(level, i)));
        level = level >= 10 ? 2 : level + 1;
        state.PauseTiming();
        AutoreleasePool::getInstance()->drain();
        state.ResumeTiming();
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

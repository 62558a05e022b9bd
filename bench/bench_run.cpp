// The run's logic, frame by frame, in a real run: the bot plays from the welcome screen
// with save stars to spare (each death is revived through the prompt's button), past the
// start of level 10. Counted from the frame the start press builds the
// run: every frame's time on the main thread (what the game itself spends, waits for the
// audio device or the scheduler aside) and its wall time; one frame in eight is drawn
// besides, untimed. Counters:
//   live_frames     frames in which the hero flies (launched, not dying, not leaving)
//   median_us       median time of the live frames; share_percent of the 16.7 ms frame
//   max_cpu_ms      the slowest frame of the run, start press and level screens included
//   over_4ms        frames above 4 ms (thread time); over_4ms_wall the same by the clock
//   frames_per_s    logic frames a second over the whole run
//   max_draw_ms     the slowest of the frames drawn (thread time): drawing asked for by
//                   the logic, such as the level-finish still, is done there
// The frames over 4 ms are listed after the table with the screens they went between.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>
#include "support/FrameStats.h"
#include "support/LiveGame.h"

namespace {
constexpr unsigned long kDrawEvery = 8;

std::string runningScene() {
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    return s ? s->getClassName() : "";
}

bool inRun() {
    const std::string s = runningScene();
    return !s.empty() && s != "HomeScene" && s != "WelcomeScene" && s != "TransitionScene";
}

void BM_LiveRunLogic(benchmark::State& state) {
    FrameStats live, cpu, wall, drawn;
    std::vector<std::string> slow;
    int level = 0;
    double logicSeconds = 0;
    for (auto _ : state) {
        LiveGame::Options options;
        options.saveStars = 400;
        LiveGame game(480, 800, options);
        unsigned long pastTen = 0, frames = 0;
        bool started = false;
        for (;;) {
            const std::string before = runningScene();
            const double c0 = LiveGame::threadSeconds();
            const double t = game.stepTimed();
            const double c = LiveGame::threadSeconds() - c0;
            if (t < 0) break;
            // Drawn now and then, apart from the logic's time, as a window would: pictures get
            // their renderer copies in drawing, and the level-finish still is drawn there.
            const double d = ++frames % kDrawEvery == 0 ? game.drawTimed().cpu : -1;
            started = started || inRun();
            if (!started) continue;
            if (d >= 0) drawn.add(d);
            // Which frames went over, for whoever takes the next hitch on.
            if (c > 0.004 && slow.size() < 20)
                slow.push_back("frame " + std::to_string(frames) + ", " + before + " -> " + runningScene() + ": " +
                               std::to_string(c * 1e3).substr(0, 5) + " ms");
            cpu.add(c);
            wall.add(t);
            logicSeconds += t;
            if (game.isHeroLive()) live.add(t);
            level = std::max(level, game.level());
            if (level >= 10 && ++pastTen > 2000) break;
        }
        state.SetIterationTime(logicSeconds);
    }
    for (const std::string& line : slow) std::printf("over 4 ms: %s\n", line.c_str());
    state.counters["live_frames"] = static_cast<double>(live.count());
    state.counters["median_us"] = live.median() * 1e6;
    state.counters["share_percent"] = live.median() / (1.0 / 60) * 100;
    state.counters["p99_us"] = live.percentile(0.99) * 1e6;
    state.counters["max_cpu_ms"] = cpu.max() * 1e3;
    state.counters["over_4ms"] = static_cast<double>(cpu.countOver(0.004));
    state.counters["max_wall_ms"] = wall.max() * 1e3;
    state.counters["over_4ms_wall"] = static_cast<double>(wall.countOver(0.004));
    state.counters["max_draw_ms"] = drawn.max() * 1e3;
    state.counters["run_frames"] = static_cast<double>(cpu.count());
    state.counters["frames_per_s"] = logicSeconds > 0 ? cpu.count() / logicSeconds : 0;
    state.counters["level"] = level;
}
BENCHMARK(BM_LiveRunLogic)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();

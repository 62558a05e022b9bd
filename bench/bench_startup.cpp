// Start to the first frame drawn: from the fork of the game started headless (--frames 1
// --report-first-frame) to the moment it has drawn and presented its first frame (the
// welcome screen), against raw_first_frame, the same frame written straight on SDL (the
// same surface and renderer, the welcome screen's three pictures read with SDL_image).
// Both print the monotonic clock once the frame is presented; the parent's fork time is on
// the same clock. Timed in turns A B B A for several rounds; the counters give each side's
// median in milliseconds, its spread, the game's median less the reference's, and the
// game's whole process (start, frame and exit) for comparison.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr int kRounds = 10;

std::string besideMe(const std::string& relative) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return relative;
    std::string dir(self, static_cast<size_t>(n));
    return dir.substr(0, dir.rfind('/') + 1) + relative;
}

double monotonic() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct Timing {
    double firstFrameMs = -1;   // fork to the first frame presented
    double wholeMs = -1;        // fork to exit
};

// Runs the program once; its stdout says when its first frame was drawn.
Timing runOnce(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return {};
    const double start = monotonic();
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dup2(out[1], 1);
        close(out[0]);
        if (!freopen("/dev/null", "w", stderr)) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    Timing t;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return t;
    t.wholeMs = (monotonic() - start) * 1000;
    const size_t at = text.find("first frame drawn at ");
    if (at != std::string::npos) t.firstFrameMs = (std::atof(text.c_str() + at + 21) - start) * 1000;
    return t;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string data = "/tmp/zephyx-bench-startup";
    const std::vector<std::string> game = {besideMe("../zephyx"), "--headless", "--frames", "1", "--report-first-frame",
                                           "--data-dir", data, "--fresh-data", "--resources", ZEPHYX_BENCH_RESOURCES};
    const std::string pictures = std::string(ZEPHYX_BENCH_RESOURCES) + "/iphone/ui/";
    const std::vector<std::string> raw = {besideMe("raw_first_frame"), pictures + "welcome_bg.png",
                                          pictures + "logo_zephyx.png", pictures + "hero_big.png"};
    std::vector<double> g, r, whole;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const Timing a = runOnce(game), b = runOnce(raw), b2 = runOnce(raw), a2 = runOnce(game);
            if (a.firstFrameMs < 0 || a2.firstFrameMs < 0 || b.firstFrameMs < 0 || b2.firstFrameMs < 0) {
                state.SkipWithError("a start-up run failed or drew no frame");
                return;
            }
            g.insert(g.end(), {a.firstFrameMs, a2.firstFrameMs});
            r.insert(r.end(), {b.firstFrameMs, b2.firstFrameMs});
            whole.insert(whole.end(), {a.wholeMs, a2.wholeMs});
        }
    }
    state.counters["game_ms"] = median(g);
    state.counters["game_min_ms"] = *std::min_element(g.begin(), g.end());
    state.counters["game_max_ms"] = *std::max_element(g.begin(), g.end());
    state.counters["raw_ms"] = median(r);
    state.counters["raw_min_ms"] = *std::min_element(r.begin(), r.end());
    state.counters["raw_max_ms"] = *std::max_element(r.begin(), r.end());
    state.counters["over_raw_ms"] = median(g) - median(r);
    state.counters["game_whole_ms"] = median(whole);
    std::system(("rm -rf " + data).c_str());
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();

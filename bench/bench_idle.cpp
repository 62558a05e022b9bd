// The idle home screen's cost: the game in a window (it needs a display; bench.sh gives it
// Xvfb), left on the home screen, its processor time over ten seconds as a share of one
// core (counter cpu_percent). ZEPHYX_BINARY names another game build to measure instead
// (a before and after).
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {
std::string besideMe(const std::string& relative) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return relative;
    std::string dir(self, static_cast<size_t>(n));
    return dir.substr(0, dir.rfind('/') + 1) + relative;
}

// A save folder of a player who has started the game before: without the mark a windowed
// first start opens the How to play screen, and the figure would be that screen's.
void prepareReturningPlayer(const std::string& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/UserDefault.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>isHowToPlayShown</key>\n\t<true/>\n</dict>\n</plist>\n";
}

// User and system time of a process so far, in seconds.
double processSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');   // the command name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::atof(field.c_str());
        if (i == 15) stime = std::atof(field.c_str());
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BM_IdleHomeScreen(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (run under xvfb-run)");
    const char* other = std::getenv("ZEPHYX_BINARY");
    const std::string binary = other ? other : besideMe("../zephyx");
    const std::string data = "/tmp/zephyx-bench-idle";
    double percent = 0;
    for (auto _ : state) {
        prepareReturningPlayer(data);
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
            execl(binary.c_str(), binary.c_str(), "--data-dir", data.c_str(), "--size", "480x800",
                  "--resources", ZEPHYX_BENCH_RESOURCES, static_cast<char*>(nullptr));
            _exit(127);
        }
        // The welcome screen's 3.2 s and the move to the home screen, then ten still seconds.
        std::this_thread::sleep_for(std::chrono::seconds(6));
        const double c0 = processSeconds(pid);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(10));
        const double c1 = processSeconds(pid);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        if (c0 < 0 || c1 < 0) return state.SkipWithError("the game did not stay up");
        percent = (c1 - c0) / wall * 100;
    }
    state.counters["cpu_percent"] = percent;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_IdleHomeScreen)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();

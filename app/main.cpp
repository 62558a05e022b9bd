// The game executable: reads the flags, prepares folders, opens the window or the headless
// surface and runs the game's shell (or the engine demo when the shell is not built in).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "ControlsText.h"
#include "DemoApp.h"
#include "PlaySession.h"
#include "TestState.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/FontRasterizer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/testing/LaunchOptions.h"
#include "engine/testing/ScriptRunner.h"

#include "config/RunStartLevel.h"
#include "shell/AppShell.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A resource folder is one that holds the scene files.
bool isResourceFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p / "ccb", ec);
}

// Beside the executable (a build folder), then the share folder of the prefix it was
// installed into (bin/../share/zephyx, wherever the prefix was moved), then the source tree.
std::string defaultResources(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    const fs::path dir = exe.parent_path();
    for (const fs::path& p : {dir / "Resources", dir.parent_path() / "share" / "zephyx"}) {
        if (isResourceFolder(p)) return p.lexically_normal().string();
    }
#ifdef ZEPHYX_SOURCE_RESOURCES
    return ZEPHYX_SOURCE_RESOURCES;
#else
    return "Resources";
#endif
}

// Empties the data folder but keeps it; refuses folders that can never be a test folder.
bool emptyDataDir(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(dir, ec), ec);
    const char* home = std::getenv("HOME");
    if (p.empty() || p == p.root_path() || (home && p == fs::weakly_canonical(home, ec))) {
        std::fprintf(stderr, "zephyx: refusing to empty %s\n", p.string().c_str());
        return false;
    }
    fs::create_directories(p, ec);
    for (const auto& entry : fs::directory_iterator(p, ec)) fs::remove_all(entry.path(), ec);
    if (ec) {
        std::fprintf(stderr, "zephyx: could not empty %s: %s\n", p.string().c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool prepareFolders(const LaunchOptions& o) {
    FileUtils* files = FileUtils::getInstance();
    files->setResourceRoot(o.resources);
    if (o.dataDir.empty()) return true;
    if (o.freshData && !emptyDataDir(o.dataDir)) return false;
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "zephyx: cannot create data folder %s: %s\n", o.dataDir.c_str(), ec.message().c_str());
        return false;
    }
    files->setWritablePath(o.dataDir);
    return true;
}

// Without a script the headless run shows itself in a few screenshots, and a tap half-way.
Platform::FrameHook demoShots(const std::string& outDir, std::vector<std::string>* written) {
    auto lastShot = std::make_shared<long>(-1);   // the hook repeats a frame while idle
    return [outDir, written, lastShot](unsigned long frame) {
        const unsigned long shotFrames[] = {20, 90, 130, 160, 185, 260, 330, 420};
        if (frame == 100) Input::getInstance()->injectTouchBegan(Vec2(360, 300));
        if (frame == 101) Input::getInstance()->injectTouchEnded(Vec2(360, 300));
        for (unsigned long f : shotFrames) {
            if (frame != f || *lastShot == static_cast<long>(f)) continue;
            *lastShot = static_cast<long>(f);
            std::error_code ec;
            fs::create_directories(outDir, ec);
            char name[32];
            std::snprintf(name, sizeof name, "demo_%04lu.png", f);
            std::string path = (fs::path(outDir) / name).string();
            Director* director = Director::getInstance();
            Renderer* r = director->getRenderer();
            const bool drawn = director->isDrawingEnabled();   // else drawn on demand, now
            if (r && (drawn ? r->saveScreenshot(path) : director->saveScreenshot(path))) written->push_back(path);
        }
        return frame < 430;
    };
}

// Without a script the headless game walks through its screens, taking screenshots.
const char* const kWalkthrough =
    "wait 0.5\n"
    "screenshot 01_welcome\n"
    "wait 3\n"
    "screenshot 02_home\n"
    "press onStartPressed\n"
    "wait 1\n"
    "screenshot 03_run_start\n"
    "wait 3\n"
    "screenshot 04_run_flight\n"
    "tilt 0.6\n"
    "wait 1.5\n"
    "screenshot 05_run_steer_right\n"
    "tilt -0.6\n"
    "wait 1.5\n"
    "screenshot 06_run_steer_left\n"
    "tilt 0\n"
    "back\n"
    "wait 0.5\n"
    "screenshot 07_pause\n"
    "press onContinuePressed\n"
    "wait 5\n"
    "screenshot 08_run_later\n"
    "wait 8\n"
    "screenshot 09_run_end\n";

// The platform loop stops as soon as the game ends; a script gets to run its remaining
// lines after that (checking that the game ended, for one), so it drives frames itself.
int runScripted(Application& app, ScriptRunner& runner, long maxFrames) {
    Director* director = Director::getInstance();
    Platform* platform = Platform::getInstance();
    if (!app.applicationDidFinishLaunching()) {
        logError("Application: launching failed");
        return 1;
    }
    // In a window the script keeps the real clock's pace, so outside input (a test driving
    // the window) meets the screens it expects.
    const bool paced = !platform->isHeadless();
    double last = Clock::now();
    while (runner.onFrame(director->getTotalFrames())) {
        if (director->isEnding()) continue;   // the runner finishes without waiting now
        if (maxFrames >= 0 && director->getTotalFrames() >= static_cast<unsigned long>(maxFrames)) break;
        const double interval = director->getAnimationInterval();
        if (paced) {
            const double wait = interval - (Clock::now() - last);
            if (wait > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
            last = Clock::now();
        }
        platform->runFrame(static_cast<float>(interval));
    }
    const int code = director->getExitCode();
    director->reset();
    return code;
}

// Players see warnings and errors only; --verbose or ZEPHYX_LOG=debug bring the debug lines
// back (the save's contents among them). True when the level was asked for explicitly.
bool applyLogLevel(const LaunchOptions& o) {
    LogLevel level = LogLevel::Warning;
    bool asked = false;
    const char* env = std::getenv("ZEPHYX_LOG");
    if (env && *env) {
        if (parseLogLevel(env, &level)) {
            asked = true;
        } else {
            std::fprintf(stderr, "zephyx: ZEPHYX_LOG=%s is not one of debug, warning, error, silent; using warning\n", env);
        }
    }
    if (o.verbose) {
        level = LogLevel::Debug;
        asked = true;
    }
    setLogLevel(level);
    return asked;
}

bool usesShell(bool demo) { return !demo; }

// Without a script the headless game walks through its screens (the demo of scripts/run.sh).
bool isWalkthrough(const LaunchOptions& o) {
    return o.headless && usesShell(o.demo) && o.script.empty() && o.autoplay < 1 && o.replay.empty();
}

// A folder that is gone again when the program ends.
struct TemporaryFolder {
    std::string path;
    bool make() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "zephyx-demo-XXXXXX").string();
        if (!mkdtemp(&pattern[0])) return false;
        path = pattern;
        return true;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

std::unique_ptr<Application> makeApplication(bool demo) {
    if (!demo) return std::make_unique<AppShell>();
    return std::make_unique<DemoApp>();
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions opts;
    std::string error;
    if (!opts.parse(std::vector<std::string>(argv, argv + argc), &error)) {
        std::fprintf(stderr, "zephyx: %s\n%s", error.c_str(), LaunchOptions::usage());
        return 2;
    }
    if (opts.help) {
        std::fputs(LaunchOptions::usage(), stdout);
        std::fputs(kControlsText, stdout);
        return 0;
    }
    const bool logLevelAsked = applyLogLevel(opts);
    if (opts.checkWindow) {
        std::string why;
        if (Platform::hasDisplay(&why)) return 0;
        std::fprintf(stderr, "zephyx: no window can open here: %s\n", why.c_str());
        return 2;
    }
    // A relative folder is the user's, from where the game was started.
    if (opts.resources.empty()) opts.resources = defaultResources(argv[0]);
    else opts.resources = FileUtils::absoluteFromCurrentFolder(opts.resources);
    log("resources from %s", opts.resources.c_str());
    PlaySession session(opts, logLevelAsked);   // --record, --replay, --autoplay
    const bool inSession = session.wantsSession();
    if (inSession && !session.prepare()) return 2;
    if (opts.startLevel > 0) RunStartLevel::set(opts.startLevel);   // a replay brings its own
    if (opts.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // The demo plays whole runs: never on the player's own save (best score, coins).
    TemporaryFolder demoSave;
    if (isWalkthrough(opts) && opts.dataDir.empty() && !std::getenv("ZEPHYX_DATA_DIR")) {
        if (!demoSave.make()) {
            std::fprintf(stderr, "zephyx: cannot make a temporary save folder for the demo\n");
            return 2;
        }
        opts.dataDir = demoSave.path;
        std::printf("demo: playing in a throw-away save folder (%s), your own save is not touched\n",
                    demoSave.path.c_str());
    }
    if (!prepareFolders(opts)) return 2;
    if (opts.hasSeed) srand48(opts.seed);
    if (opts.testHook) TestState::install();

    PlatformConfig config;
    config.headless = opts.headless;
    config.width = opts.width;
    config.height = opts.height;
    config.sizeGiven = opts.sizeGiven;
    config.maxFrames = opts.frames;
    config.fixedStep = !opts.record.empty();   // a recording must replay frame for frame
    config.iconFile = (fs::path(opts.resources) / "icons" / "zephyx_128.png").string();
    Platform* platform = Platform::getInstance();
    if (!platform->open(config)) {
        // 2 for no window: scripts/run.sh then plays the headless demo instead.
        std::fprintf(stderr, "zephyx: could not open the %s\n", opts.headless ? "headless surface" : "window");
        return opts.headless ? 1 : 2;
    }

    if (inSession && !session.begin()) return 1;
    if (opts.reportFirstFrame) {
        // For the start-up benchmark: the same clock the benchmark starts the process by.
        Director::getInstance()->setFrameDrawnListener([](unsigned long drawn) {
            if (drawn == 1) std::printf("first frame drawn at %.6f\n", Clock::monotonicSeconds());
            std::fflush(stdout);
        });
    }
    // Nobody looks at headless frames between screenshots; each is drawn when one is taken.
    if (opts.drawOnDemand) Director::getInstance()->setDrawingEnabled(false);

    ScriptRunner runner;
    std::vector<std::string> demoFiles;
    const bool scripted = !opts.script.empty();
    bool walkthrough = false;
    if (scripted) {
        runner.setOutputDir(opts.outDir.empty() ? "out" : opts.outDir);
        runner.loadFile(opts.script);   // errors are reported and the run stops at frame 0
    } else if (isWalkthrough(opts)) {
        runner.setOutputDir(opts.outDir.empty() ? "out/demo" : opts.outDir);
        runner.loadText(kWalkthrough, "walkthrough");
        walkthrough = true;
        if (!inSession) platform->setFrameHook([&runner](unsigned long frame) { return runner.onFrame(frame); });
    } else if (opts.headless && !inSession) {
        platform->setFrameHook(demoShots(opts.outDir.empty() ? "out/demo" : opts.outDir, &demoFiles));
    }

    std::unique_ptr<Application> app = makeApplication(opts.demo);
    int code = 0;
    if (inSession) {
        const bool hasScript = scripted || walkthrough;
        code = session.run(*app, hasScript ? std::function<bool(unsigned long)>([&runner](unsigned long f) { return runner.onFrame(f); })
                                           : std::function<bool(unsigned long)>());
    } else {
        code = scripted ? runScripted(*app, runner, opts.frames) : app->run();
        if (scripted) app->applicationWillTerminate();   // run() does it itself
    }
    platform->setFrameHook(nullptr);

    if (scripted) {
        // A game that failed (to start, or on its own) fails the script, whatever it checked.
        const int gameCode = code;
        size_t failures = runner.getFailures().size();
        if (!runner.isFinished()) {
            std::printf("script %s stopped before line %d\n", opts.script.c_str(), runner.getPendingLine());
            if (code == 0 && opts.frames < 0) {   // lines that never ran checked nothing
                code = 1;
                ++failures;
            }
        }
        for (const std::string& f : runner.getWrittenFiles()) std::printf("wrote %s\n", f.c_str());
        if (gameCode != 0) {
            std::printf("script %s: the game exited with code %d\n", opts.script.c_str(), gameCode);
            ++failures;
        }
        if (code == 0) code = runner.getExitCode();
        std::printf("script %s: %s (%zu failure%s)\n", opts.script.c_str(), code == 0 ? "ok" : "FAILED", failures,
                    failures == 1 ? "" : "s");
    } else {
        // A walkthrough step that finds nothing to press is reported above, not fatal.
        for (const std::string& f : runner.getWrittenFiles()) demoFiles.push_back(f);
        for (const std::string& f : demoFiles) std::printf("screenshot: %s\n", f.c_str());
    }
    // Cached fonts go before SDL does, so a leak check at exit sees a clean shutdown.
    FontRasterizer::closeAll();
    platform->close();
    return code;
}

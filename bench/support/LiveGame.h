#pragma once
// The whole game started headless at a given surface size, played by the bot from the
// welcome screen on: the same screens, inputs and loads a player meets. Logic frames and
// drawing are stepped (and timed) apart, so a benchmark can measure either alone.
//
//   LiveGame::Options options;
//   options.saveStars = 400;
//   LiveGame game(1080, 2400, options);
//   while (game.step()) if (game.isHeroLive()) times.push_back(game.drawTimed());
#include <time.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include "autoplay/AutoplayBot.h"
#include "config/TaskManager.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/Zephyx.h"
#include "shell/AppShell.h"
#include "world/GameLayer.h"
#include "world/GameScene.h"

class LiveGame {
public:
    struct Options {
        int saveStars = 0;     // given before the first run: each lets the bot revive once
        long seed = 3;         // the bot's session seed
        int runs = 1;
        // Frames the player looks at the home screen before each press (a second and a
        // half: nobody taps start the very frame it appears), and at the level-finish
        // screen before "continue" (half a second).
        int homeFrames = 90;
        int levelFinishFrames = 30;
        std::string skill = "perfect";   // the machine's own steering (AutoplaySkill)
    };

    LiveGame(int width, int height, const Options& options) : bot_(options.runs, options.seed, skill(options)), options_(options) {
        using namespace engine;
        setLogLevel(LogLevel::Silent);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Platform* platform = Platform::getInstance();
        PlatformConfig config;
        config.headless = true;
        config.width = width;
        config.height = height;
        if (!platform->open(config)) {
            std::fprintf(stderr, "bench: no headless %d x %d surface\n", width, height);
            std::exit(1);
        }
        char folder[] = "/tmp/zephyx-bench-live-XXXXXX";
        if (!mkdtemp(folder)) std::exit(1);
        dataDir_ = folder;
        FileUtils* files = FileUtils::getInstance();
        files->setResourceRoot(ZEPHYX_BENCH_RESOURCES);
        files->setWritablePath(dataDir_ + "/");
        ZephyxDataMgr::destroyInstanceForTests();
        TaskManager::destroyInstanceForTests();
        if (options.saveStars > 0) ZephyxDataMgr::instance()->addSavestar(options.saveStars);
        Director* director = Director::getInstance();
        director->reset();
        director->setDrawingEnabled(false);   // drawn (and timed) on its own by draw()
        srand48(options.seed);
        if (!shell_.applicationDidFinishLaunching()) std::exit(1);
    }

    ~LiveGame() {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->setDrawingEnabled(true);
        ZephyxDataMgr::destroyInstanceForTests();
        TaskManager::destroyInstanceForTests();
        engine::Platform::getInstance()->close();
        std::system(("rm -rf " + dataDir_).c_str());
    }

    // One logic frame (bot, input, actions, updates, scene changes); false once the bot's
    // runs are over.
    bool step() {
        engine::Director* director = engine::Director::getInstance();
        if (botsTurn() && !bot_.onFrame(director->getTotalFrames())) return false;
        engine::Platform::getInstance()->runFrame(1.0f / 60);
        return !director->isEnding();
    }

    // A logic frame without the bot (the screens wait for a tap).
    void stepNoBot() { engine::Platform::getInstance()->runFrame(1.0f / 60); }

    // The same, returning the game's own time in seconds (the bot's choice of input is
    // not counted); negative once the runs are over.
    double stepTimed() {
        engine::Director* director = engine::Director::getInstance();
        if (botsTurn() && !bot_.onFrame(director->getTotalFrames())) return -1;
        const double start = engine::Clock::now();
        engine::Platform::getInstance()->runFrame(1.0f / 60);
        const double t = engine::Clock::now() - start;
        return director->isEnding() ? -1 : t;
    }

    // The CPU time this thread has used, in seconds: on a shared machine the time another
    // program runs on this core lands on the clock but not here.
    static double threadSeconds() {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
    }

    // One drawn frame's time in seconds: the drawing thread's CPU time and by the clock.
    struct DrawTime {
        double cpu = 0, wall = 0;
    };
    // Draws the running scene as the window would show it now.
    DrawTime drawTimed() {
        const double start = engine::Clock::now(), startCpu = threadSeconds();
        engine::Director::getInstance()->redraw();
        return DrawTime{threadSeconds() - startCpu, engine::Clock::now() - start};
    }

    // The run's layer while a run is on the stage, else null.
    GameLayer* runLayer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        auto* game = dynamic_cast<GameScene*>(scene);
        return game ? game->getGameLayer() : nullptr;
    }

    // The hero is flying: launched, neither dropping out nor leaving at the end.
    bool isHeroLive() const {
        GameLayer* layer = runLayer();
        Zephyx* hero = layer ? layer->getZephyx() : nullptr;
        if (!hero) return false;
        const int s = hero->getZephyxStateType();
        return s != kZephyxStateWaiting && s != kZephyxStateDeath && s != kZephyxStateGameOver;
    }

    int level() const {
        GameLayer* layer = runLayer();
        return layer ? layer->getCurLevel() : 0;
    }

    const AutoplayBot& bot() const { return bot_; }

private:
    static AutoplaySkill skill(const Options& options) {
        AutoplaySkill s;
        if (!AutoplaySkill::byName(options.skill, &s)) AutoplaySkill::byName("perfect", &s);
        return s;
    }

    // The bot waits on the home and level-finish screens as a player would before a press.
    bool botsTurn() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        const std::string name = scene ? scene->getClassName() : "";
        const int wait = name == "HomeScene" ? options_.homeFrames : name == "LevelFinishScene" ? options_.levelFinishFrames : 0;
        waited_ = name == waitingOn_ ? waited_ + 1 : 0;
        waitingOn_ = name;
        return waited_ >= wait;
    }

    AppShell shell_;
    AutoplayBot bot_;
    Options options_;
    std::string waitingOn_;
    int waited_ = 0;
    std::string dataDir_;
};

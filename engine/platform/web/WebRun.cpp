// The browser's way to run an application: no blocking loop (a page that never returns to
// the browser freezes), but one frame per animation frame of the page. Launching waits for
// the save folder to load from the browser's storage, so the game never reads a fresh save
// over the player's own.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <cmath>
#include <algorithm>
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameTimes.h"
#include "engine/platform/Platform.h"
#include "engine/platform/web/WebCanvas.h"
#include "engine/platform/web/WebEvents.h"
#include "engine/platform/web/WebPage.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
constexpr double kMaxStepSeconds = 1.0 / 15.0;   // a stall never turns into a huge jump

struct WebRun {
    Application* app = nullptr;
    bool launched = false;
    double lastMs = 0;
    bool lastDrew = false;
};

bool launch(WebRun& run) {
    if (!WebStorage::isLoaded()) return false;
    run.launched = true;
    if (!run.app->applicationDidFinishLaunching()) {
        logError("Application: launching failed");
        WebPage::showFatal("The game could not start.");
        emscripten_cancel_main_loop();
        return false;
    }
    run.lastMs = emscripten_get_now();
    WebPage::gameStarted();
    return true;
}

void frame(void* arg) {
    WebRun& run = *static_cast<WebRun*>(arg);
    if (!run.launched && !launch(run)) return;
    const double now = emscripten_get_now();
    const double interval = Director::getInstance()->getAnimationInterval();
    // Frames stop while the page is hidden; the first one back steps one frame, not the gap.
    const bool resumed = WebEvents::takeResumed();
    const double dt = resumed ? interval : std::clamp((now - run.lastMs) / 1000.0, 0.0, kMaxStepSeconds);
    if (!resumed) {
        WebPage::frameTimes().add(now - run.lastMs);
        // Only the time after a frame that drew tells what drawing costs: a still screen
        // draws nothing and would pass for a fast one.
        if (run.lastDrew) WebCanvas::addFrameTime(now - run.lastMs);
    }
    run.lastMs = now;
    WebCanvas::follow();
    WebEvents::deliverTilt();
    const unsigned long drawn = Director::getInstance()->getDrawnFrames();
    Platform::getInstance()->runFrame(static_cast<float>(dt));
    run.lastDrew = Director::getInstance()->getDrawnFrames() != drawn;
    WebPage::workTimes().add(emscripten_get_now() - now);
    if (Director::getInstance()->isEnding()) {
        emscripten_cancel_main_loop();
        WebPage::gameEnded();
    }
}

}  // namespace

int Platform::runApplication(Application& app) {
    // Lives as long as the page: the loop below outlasts this call's stack frame.
    static WebRun run;
    run.app = &app;
    WebCanvas::follow();   // the page's size, whatever window size was remembered or fitted
    WebEvents::install();
    WebStorage::load();
    // Paced by the page's animation frames; the browser's own vsync sets the rate.
    emscripten_set_main_loop_arg(frame, &run, 0, 1);
    return 0;
}

}  // namespace engine

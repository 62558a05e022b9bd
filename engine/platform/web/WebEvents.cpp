#include "engine/platform/web/WebEvents.h"
#include <SDL.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include "engine/base/Log.h"
#include "engine/platform/FirstFinger.h"
#include "engine/platform/Input.h"
#include "engine/platform/OrientationTilt.h"

// emscripten's own orientation status misreads today's screen.orientation object.
EM_JS(int, zx_screen_angle, (), {
    var o = typeof screen !== 'undefined' ? screen.orientation : null;
    if (o && typeof o.angle === 'number') return o.angle;
    return typeof window.orientation === 'number' ? (window.orientation + 360) % 360 : 0;
});

namespace engine {
namespace {
FirstFinger g_finger;
bool g_resumed = false;
bool g_tiltFresh = false;
float g_tilt = 0;

// Runs as SDL queues each event; returning 0 drops it.
int filterEvent(void*, SDL_Event* e) {
    switch (e->type) {
    case SDL_WINDOWEVENT:
        // The page's visibility is the background; focus moves and SDL's hidden and shown
        // (late, and once spuriously at start-up) are not.
        switch (e->window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN: return 0;
        default: return 1;
        }
    case SDL_FINGERDOWN: return g_finger.accept(FirstFinger::Phase::Down, e->tfinger.fingerId);
    case SDL_FINGERMOTION: return g_finger.accept(FirstFinger::Phase::Move, e->tfinger.fingerId);
    case SDL_FINGERUP: return g_finger.accept(FirstFinger::Phase::Up, e->tfinger.fingerId);
    default: return 1;
    }
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    Input* input = Input::getInstance();
    if (e->hidden) {
        // Frames stop while hidden, so the run pauses and the save is written now, not on a
        // next frame that may never come (a closed tab).
        log("Page: hidden");
        input->injectBackground();
        input->dispatchPending(0);
    } else {
        log("Page: visible");
        input->injectForeground();
        g_resumed = true;
    }
    return EM_FALSE;
}

EM_BOOL onOrientation(int, const EmscriptenDeviceOrientationEvent* e, void*) {
    if (!OrientationTilt::isReading(e->alpha, e->beta, e->gamma)) return EM_FALSE;
    g_tilt = OrientationTilt::tiltX(e->beta, e->gamma, zx_screen_angle());
    g_tiltFresh = true;
    return EM_FALSE;
}
}  // namespace

void WebEvents::install() {
    SDL_SetEventFilter(filterEvent, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    if (emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, onOrientation) != EMSCRIPTEN_RESULT_SUCCESS)
        log("Page: no device orientation events; steer by touch or keys");
}

void WebEvents::deliverTilt() {
    if (!g_tiltFresh) return;
    g_tiltFresh = false;
    Input::getInstance()->injectTilt(g_tilt);
}

bool WebEvents::takeResumed() {
    const bool resumed = g_resumed;
    g_resumed = false;
    return resumed;
}

}  // namespace engine

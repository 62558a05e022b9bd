#include "engine/platform/Platform.h"

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DisplayPixels.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/GamepadInput.h"
#include "engine/platform/Input.h"
#include "engine/platform/MixerLibrary.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/FocusHandler.h"
#include "engine/scene/Redraw.h"

namespace engine {
namespace {
constexpr double kMaxWindowStep = 1.0 / 15.0;   // a stall never turns into a huge jump

bool onSomeDisplay(const WindowPlacement& p) {
    const WindowFrame guess{32, 0, 0, 0};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) != 0) continue;
        Rect usable(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h));
        if (p.isOnDisplay(usable, guess) && p.width <= r.w && p.height <= r.h) return true;
    }
    return false;
}

// Asked-for size, else last run's window if it still fits a display, else the display's fit.
WindowPlacement firstPlacement(const PlatformConfig& config) {
    WindowPlacement p;
    p.width = config.width;
    p.height = config.height;
    if (config.sizeGiven) return p;
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0) {
        const Rect usable(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h));
        p = WindowPlacement::fitDisplay(usable, WindowFrame{32, 0, 0, 0});
    }
    WindowPlacement last;
    if (WindowPlacement::load(&last)) {
        if (onSomeDisplay(last) || last.fullscreen) return last;
        log("Platform: the remembered window lies off every display; it opens on the first one");
    }
    return p;
}

// Now that the window manager has told its decorations: a window that does not fit (title
// bar above the screen, bottom cut off) is made to fit.
void keepOnDisplay(Window* window) {
    if (window->isFullscreen()) return;
    // The window manager tells its decorations and where it put the window a moment after
    // the window shows; wait for that a little (events stay queued for the loop).
    for (int i = 0; i < 25 && !window->hasKnownFrame(); ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
    const Rect usable = window->getDisplayUsableBounds();
    const WindowFrame frame = window->getFrame();
    const WindowPlacement now = window->getPlacement();
    const bool sizeFits = now.width + frame.left + frame.right <= usable.size.width &&
                          now.height + frame.top + frame.bottom <= usable.size.height;
    const bool placeFits = now.x - frame.left >= usable.getMinX() && now.y - frame.top >= usable.getMinY() &&
                           now.x + now.width + frame.right <= usable.getMaxX() &&
                           now.y + now.height + frame.bottom <= usable.getMaxY();
    if (sizeFits && placeFits) return;
    const WindowPlacement fit = WindowPlacement::fitDisplay(usable, frame);
    if (!sizeFits) window->resize(fit.width, fit.height);
    // Centred at the size it has now, title bar and bottom edge on the display.
    const int w = sizeFits ? now.width : fit.width, h = sizeFits ? now.height : fit.height;
    const float outerW = static_cast<float>(w + frame.left + frame.right);
    const float outerH = static_cast<float>(h + frame.top + frame.bottom);
    window->moveTo(static_cast<int>(usable.origin.x + std::max(0.0f, (usable.size.width - outerW) / 2)) + frame.left,
                   static_cast<int>(usable.origin.y + std::max(0.0f, (usable.size.height - outerH) / 2)) + frame.top);
}

bool sideAllowed(int v, int most, const char* what) {
    if (v >= 1 && v <= most) return true;
    logError("Platform: a surface %s of %d pixels is refused (1..%d); the size stays", what, v, most);
    return false;
}

// With vsync the present waits for the screen; the loop only sleeps when it came back far
// too early (a driver that offers vsync and does not wait), so it never spins.
constexpr double kVsyncSlack = 0.004;

// SDL falls back to these when no display answers: a window there is never seen.
bool isInvisibleDriver(const char* driver) {
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}
}  // namespace

struct Platform::Impl {
    PlatformConfig config;
    Window window;
    Renderer* renderer = nullptr;
    FrameHook hook;
    bool open = false;
    bool background = false;
    bool mouseDown = false;
    bool fingerDown = false;
    bool soundLoading = false;   // the sound library's loading was started
};

Platform* Platform::getInstance() {
    static Platform* instance = new Platform();
    return instance;
}

Platform::Platform() : impl_(new Impl()) {}

bool Platform::open(const PlatformConfig& config) {
    if (impl_->open) close();
    impl_->config = config;
    if (config.width <= 0 || config.height <= 0) {
        logError("Platform: bad surface size %d x %d", config.width, config.height);
        return false;
    }
    FontLibrary::preload();   // beside SDL's start and the first pictures' reading
    if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        logError("Platform: SDL could not start: %s", SDL_GetError());
        return false;
    }
    if (!config.headless && isInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        logError("Platform: no display to open a window on (SDL fell back to its '%s' video driver; is DISPLAY "
                 "or WAYLAND_DISPLAY set to a running display?). Run with --headless to play without one.",
                 SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    bool ok = config.headless ? impl_->window.openHeadless(config.width, config.height)
                              : impl_->window.openWindow(config.title.c_str(), firstPlacement(config), config.iconFile);
    if (!ok) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return false;
    }
#ifndef __EMSCRIPTEN__
    // A page's canvas has no window manager to wait for (the wait would only spin there).
    if (!config.headless && !config.sizeGiven) keepOnDisplay(&impl_->window);
#endif
    // Pads plugged in before the start arrive as "added" events with the first pump.
    if (!config.headless) GamepadInput::start();
    impl_->renderer = new Renderer(impl_->window.getSDLRenderer(), impl_->window.getHeadlessSurface());
    Director* director = Director::getInstance();
    director->setRenderer(impl_->renderer);
    director->setFrameSize(impl_->window.getPixelSize());
    director->setDisplaySize(DisplayPixels::of(impl_->window));
    impl_->open = true;
    impl_->background = false;
    return true;
}

void Platform::releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Platform::close() {
    if (!impl_->open) return;
    if (!impl_->config.headless && !impl_->config.sizeGiven) impl_->window.getPlacement().save();
    Director* director = Director::getInstance();
    if (director->getRenderer() == impl_->renderer) director->setRenderer(nullptr);
    delete impl_->renderer;
    impl_->renderer = nullptr;
    GamepadInput::stop();
    PictureDecoder::getInstance()->cancelAll();   // no decode runs on after SDL goes
    impl_->window.close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    impl_->open = false;
}

bool Platform::hasDisplay(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool shown = !isInvisibleDriver(driver);
    if (!shown && why) *why = std::string("SDL found no display and fell back to its '") + driver + "' video driver";
    SDL_Quit();   // all of SDL, so the desktop bus connection it opened is closed too
    return shown;
}

bool Platform::isOpen() const { return impl_->open; }
bool Platform::isHeadless() const { return impl_->config.headless; }
const PlatformConfig& Platform::getConfig() const { return impl_->config; }
Renderer* Platform::getRenderer() const { return impl_->renderer; }
void Platform::setFrameHook(FrameHook hook) { impl_->hook = std::move(hook); }
void Platform::setBackground(bool inBackground) { impl_->background = inBackground; }
bool Platform::isInBackground() const { return impl_->background; }

bool Platform::resizeSurface(int width, int height) {
    if (!impl_->open) return false;
    const int most = impl_->config.headless ? kMaxHeadlessSide : kMaxSurfaceSide;
    if (!sideAllowed(width, most, "width") || !sideAllowed(height, most, "height")) return false;
    Director* director = Director::getInstance();
    if (!impl_->config.headless) {
        impl_->window.resize(width, height);
        refreshFrameSize();   // the size event may come later, or never for an equal size
        return true;
    }
    // A new surface means a new SDL renderer: the director never holds a dead one.
    director->setRenderer(nullptr);
    delete impl_->renderer;
    const bool ok = impl_->window.resize(width, height);
    impl_->renderer = new Renderer(impl_->window.getSDLRenderer(), impl_->window.getHeadlessSurface());
    director->setRenderer(impl_->renderer);
    refreshFrameSize();
    return ok;
}

void Platform::toggleFullscreen() {
    if (!impl_->open || impl_->config.headless) return;
    impl_->window.setFullscreen(!impl_->window.isFullscreen());
    if (!impl_->window.isFullscreen()) {
        // Back in a window, the decorations return: the title bar must land on the display.
        for (int i = 0; i < 10; ++i) {
            SDL_PumpEvents();
            SDL_Delay(10);
        }
        keepOnDisplay(&impl_->window);
    }
    refreshFrameSize();
}

bool Platform::isFullscreen() const { return impl_->open && impl_->window.isFullscreen(); }

void Platform::refreshFrameSize() {
    Director* director = Director::getInstance();
    director->setDisplaySize(DisplayPixels::of(impl_->window));
    const Size pixels = impl_->window.getPixelSize();
    if (!(pixels == director->getFrameSize())) director->setFrameSize(pixels);
}

bool Platform::handleWindowKey(int keycode, int modifiers) {
    const bool alt = (modifiers & KMOD_ALT) != 0;
    if (keycode == SDLK_F11 || (alt && (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER))) {
        toggleFullscreen();
        return true;
    }
    return false;
}

int Platform::runLoop() {
    Director* director = Director::getInstance();
    const bool headless = impl_->config.headless;
    double last = Clock::now();
    unsigned long iterations = 0;
    while (!director->isEnding()) {
        if (impl_->hook && !impl_->hook(director->getTotalFrames())) break;
        if (impl_->config.maxFrames >= 0 && director->getTotalFrames() >= static_cast<unsigned long>(impl_->config.maxFrames))
            break;
        const double interval = director->getAnimationInterval();
        double dt = interval;
        if (!headless && !impl_->config.fixedStep) waitWhileIdle(&last);
        if (!headless) {
            double now = Clock::now();
            double wait = interval - (now - last) - (impl_->window.hasVsync() ? kVsyncSlack : 0);
            if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000));
            now = Clock::now();
            dt = impl_->config.fixedStep ? interval : std::min(now - last, kMaxWindowStep);
            last = now;
        }
        runFrame(static_cast<float>(dt));
        ++iterations;
        // Headless and idle (background, stopped) with no hook: nothing can wake us.
        if (headless && !impl_->hook && !director->isAnimating() && impl_->config.maxFrames < 0) break;
    }
    (void)iterations;
    const int code = director->getExitCode();
    director->reset();
    return code;
}

// A still screen with nothing scheduled sleeps until an input (or the system) wakes it or
// the next timer is due, instead of stepping frames that change nothing. Timers are told
// the time that passed; the next frame is then an ordinary step.
void Platform::waitWhileIdle(double* last) {
    Director* director = Director::getInstance();
    const bool stopped = impl_->background || !director->isAnimating();
    if (!stopped && !director->isIdle()) return;
    const float timer = stopped ? -1 : director->secondsToNextTimer();
    constexpr int kLongestWaitMs = 1000;   // the window still looks round now and then
    const int ms = timer < 0 ? kLongestWaitMs : std::min(kLongestWaitMs, static_cast<int>(timer * 1000) + 1);
    const double start = Clock::now();
    SDL_WaitEventTimeout(nullptr, ms);
    const double now = Clock::now();
    if (!stopped) director->advanceIdleTime(static_cast<float>(now - start));
    *last = now;
}

void Platform::showError(const std::string& title, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    if (impl_->open && !impl_->config.headless) impl_->window.showErrorBox(title.c_str(), message.c_str());
}

void Platform::runFrame(float dt) {
    Director* director = Director::getInstance();
    // Headless runs pump too once a (virtual) gamepad is in use.
    if (impl_->open && (!impl_->config.headless || GamepadInput::isStarted())) {
        pumpEvents();
        // Moving to a display of another density changes the pixels without a resize.
        if (!impl_->config.headless && !(impl_->window.getPixelSize() == director->getFrameSize())) refreshFrameSize();
    }
    if (impl_->background || !director->isAnimating()) {
        // Only input runs (so the app can come back); frames stand still.
        Input::getInstance()->dispatchPending(0);
        return;
    }
    director->drawScene(dt);
    // Nothing on the first frame makes a sound: the sound library loads beside the frames
    // after it, before a screen asks for music.
    if (!impl_->soundLoading && director->getDrawnFrames() > 0) {
        impl_->soundLoading = true;
        MixerLibrary::preload();
    }
}

// Steering goes by key position (scancodes), so the keys where A and D sit steer on every
// layout (Q and D on AZERTY); the menu keys go by what the key says.
void Platform::handleKey(const SDL_KeyboardEvent& key, bool down) {
    Input* input = Input::getInstance();
    const SDL_Scancode sc = key.keysym.scancode;
    const SDL_Keycode k = key.keysym.sym;
    if (sc == SDL_SCANCODE_LEFT || sc == SDL_SCANCODE_A) input->setTiltKey(-1, down);
    if (sc == SDL_SCANCODE_RIGHT || sc == SDL_SCANCODE_D) input->setTiltKey(1, down);
    if (!down) return;
    if (!key.repeat && (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK)) input->injectBackKey();
    // Held arrows repeat through a menu; Enter presses once. Alt+Enter is the window's.
    if (sc == SDL_SCANCODE_UP) input->injectNavigate(static_cast<int>(FocusDirection::Up));
    if (sc == SDL_SCANCODE_DOWN) input->injectNavigate(static_cast<int>(FocusDirection::Down));
    if (sc == SDL_SCANCODE_LEFT) input->injectNavigate(static_cast<int>(FocusDirection::Left));
    if (sc == SDL_SCANCODE_RIGHT) input->injectNavigate(static_cast<int>(FocusDirection::Right));
    const bool enter = k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE;
    if (enter && !key.repeat && !(key.keysym.mod & KMOD_ALT)) input->injectActivate();
}

void Platform::pumpEvents() {
    Director* director = Director::getInstance();
    Input* input = Input::getInstance();
    SDL_Window* window = nullptr;
    // Window coordinates may be points on high-density screens; the frame is pixels.
    auto toPixels = [&](int x, int y) {
        int ww = 0, wh = 0;
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        Size frame = director->getFrameSize();
        float sx = ww > 0 ? frame.width / ww : 1, sy = wh > 0 ? frame.height / wh : 1;
        return Vec2(x * sx, y * sy);
    };
    auto toDesign = [&](int x, int y) { return director->convertToGL(toPixels(x, y)); };
    // A press in the bars does nothing, nor do its moves and release.
    auto inViewport = [&](const Vec2& pixel) { return director->convertWindowToDesign(pixel, nullptr); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        window = SDL_GetWindowFromID(e.window.windowID);
        switch (e.type) {
        case SDL_QUIT: director->end(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!inViewport(toPixels(e.button.x, e.button.y))) break;
            impl_->mouseDown = true;
            input->injectTouchBegan(toDesign(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !impl_->mouseDown) break;
            input->injectTouchMoved(toDesign(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (!impl_->mouseDown) break;
            impl_->mouseDown = false;
            input->injectTouchEnded(toDesign(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Size f = director->getFrameSize();
            const Vec2 pixel(e.tfinger.x * f.width, e.tfinger.y * f.height);
            Vec2 p = director->convertToGL(pixel);
            if (e.type == SDL_FINGERDOWN) {
                impl_->fingerDown = inViewport(pixel);
                if (impl_->fingerDown) input->injectTouchBegan(p);
            }
            if (e.type == SDL_FINGERMOTION && impl_->fingerDown) input->injectTouchMoved(p);
            if (e.type == SDL_FINGERUP && impl_->fingerDown) {
                impl_->fingerDown = false;
                input->injectTouchEnded(p);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            if (down && !e.key.repeat && handleWindowKey(e.key.keysym.sym, e.key.keysym.mod)) break;
            handleKey(e.key, down);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            const float notches = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            window = SDL_GetWindowFromID(e.wheel.windowID);
            if (notches != 0) input->injectScroll(toDesign(mx, my), sign * notches);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                refreshFrameSize();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: input->injectBackground(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: input->injectForeground(); break;
            case SDL_WINDOWEVENT_EXPOSED:
                // Frames stand still in the background; what was uncovered is drawn again
                // so other windows leave no ghosts on ours (the next frame otherwise).
                Redraw::request();
                if (impl_->background || !director->isAnimating()) director->redraw();
                break;
            default: break;
            }
            break;
        case SDL_APP_DIDENTERBACKGROUND: input->injectBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: input->injectForeground(); break;
        default: GamepadInput::handle(e); break;
        }
    }
}

}  // namespace engine

#include "engine/platform/Platform.h"

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
constexpr double kMaxWindowStep = 1.0 / 15.0;   // a stall never turns into a huge jump
}  // namespace

struct Platform::Impl {
    PlatformConfig config;
    Window window;
    Renderer* renderer = nullptr;
    FrameHook hook;
    bool open = false;
    bool background = false;
    bool mouseDown = false;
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
    if (config.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        logError("Platform: SDL could not start: %s", SDL_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    bool ok = config.headless ? impl_->window.openHeadless(config.width, config.height)
                              : impl_->window.openWindow(config.title.c_str(), config.width, config.height);
    if (!ok) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return false;
    }
    impl_->renderer = new Renderer(impl_->window.getSDLRenderer());
    Director* director = Director::getInstance();
    director->setFrameSize(impl_->window.getPixelSize());
    director->setRenderer(impl_->renderer);
    impl_->open = true;
    impl_->background = false;
    return true;
}

void Platform::close() {
    if (!impl_->open) return;
    Director* director = Director::getInstance();
    if (director->getRenderer() == impl_->renderer) director->setRenderer(nullptr);
    delete impl_->renderer;
    impl_->renderer = nullptr;
    impl_->window.close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    impl_->open = false;
}

bool Platform::isOpen() const { return impl_->open; }
bool Platform::isHeadless() const { return impl_->config.headless; }
const PlatformConfig& Platform::getConfig() const { return impl_->config; }
Renderer* Platform::getRenderer() const { return impl_->renderer; }
void Platform::setFrameHook(FrameHook hook) { impl_->hook = std::move(hook); }
void Platform::setBackground(bool inBackground) { impl_->background = inBackground; }
bool Platform::isInBackground() const { return impl_->background; }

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
        if (!headless) {
            double now = Clock::now();
            double wait = interval - (now - last);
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

void Platform::showError(const std::string& title, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    if (impl_->open && !impl_->config.headless) impl_->window.showErrorBox(title.c_str(), message.c_str());
}

void Platform::runFrame(float dt) {
    Director* director = Director::getInstance();
    if (impl_->open && !impl_->config.headless) pumpEvents();
    if (impl_->background || !director->isAnimating()) {
        // Only input runs (so the app can come back); frames stand still.
        Input::getInstance()->dispatchPending(0);
        return;
    }
    director->drawScene(dt);
}

void Platform::pumpEvents() {
    Director* director = Director::getInstance();
    Input* input = Input::getInstance();
    SDL_Window* window = nullptr;
    auto toDesign = [&](int x, int y) {
        // Window coordinates may be points on high-density screens; the frame is pixels.
        int ww = 0, wh = 0;
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        Size frame = director->getFrameSize();
        float sx = ww > 0 ? frame.width / ww : 1, sy = wh > 0 ? frame.height / wh : 1;
        return director->convertToGL(Vec2(x * sx, y * sy));
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        window = SDL_GetWindowFromID(e.window.windowID);
        switch (e.type) {
        case SDL_QUIT: director->end(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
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
            Vec2 p = director->convertToGL(Vec2(e.tfinger.x * f.width, e.tfinger.y * f.height));
            if (e.type == SDL_FINGERDOWN) input->injectTouchBegan(p);
            if (e.type == SDL_FINGERMOTION) input->injectTouchMoved(p);
            if (e.type == SDL_FINGERUP) input->injectTouchEnded(p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode k = e.key.keysym.sym;
            if (k == SDLK_LEFT || k == SDLK_a) input->setTiltKey(-1, down);
            if (k == SDLK_RIGHT || k == SDLK_d) input->setTiltKey(1, down);
            if (down && !e.key.repeat && (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK))
                input->injectBackKey();
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                director->setFrameSize(impl_->window.getPixelSize());
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: input->injectBackground(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: input->injectForeground(); break;
            default: break;
            }
            break;
        case SDL_APP_DIDENTERBACKGROUND: input->injectBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: input->injectForeground(); break;
        default: break;
        }
    }
}

}  // namespace engine

/*
 * Owns either an SDL window or an off-screen surface, along with the renderer that draws to it.
 * Opening either kind closes what was open before, and a failed opening leaves nothing half made.
 * The other methods tell the two apart by which pointer is set: window calls do little or nothing
 * when headless, while sizes then come from the renderer. restoreTo_ carries the windowed size and
 * place across a spell of fullscreen, so it must be recorded before the switch.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <algorithm>
#include <SDL_image.h>
#include "engine/base/Log.h"

namespace engine {
namespace {
// Title bar height to plan with while the window manager has not told us its own.
constexpr int kGuessedTitleBar = 32;
#ifdef __EMSCRIPTEN__
// In a page the platform gives the canvas its pixels itself (the page's size in device pixels
// times the render scale) and the page's CSS keeps it the viewport's size, so SDL's window
// is pixels throughout and SDL resizes nothing behind the platform's back.
constexpr Uint32 kWindowFlags = SDL_WINDOW_HIDDEN;
#else
// Created hidden and shown by openWindow once the renderer exists, so a failure on the way never
// flashes a window.
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
#endif
}  // namespace

Window::~Window() { close(); }

bool Window::openWindow(const char* title, const WindowPlacement& placement, const std::string& iconFile) {
    close();
    // x and y are looked at separately, so one may be centred while the other is a fixed place.
    const int x = placement.x == WindowPlacement::kCentred ? SDL_WINDOWPOS_CENTERED : placement.x;
    const int y = placement.y == WindowPlacement::kCentred ? SDL_WINDOWPOS_CENTERED : placement.y;
    window_ = SDL_CreateWindow(title, x, y, placement.width, placement.height, kWindowFlags);
    if (!window_) {
        logError("Window: cannot open a %d x %d window: %s", placement.width, placement.height, SDL_GetError());
        return false;
    }
#ifndef __EMSCRIPTEN__
    // A page's canvas may be small in pixels when its render scale is low.
    SDL_SetWindowMinimumSize(window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
#endif
    if (!iconFile.empty()) setIcon(iconFile);
    // Asks for linear filtering. SDL reads this hint when a texture is created, so it has to be
    // set before any texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Frames follow the elapsed time, so waiting for the screen only removes tearing.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    // Tries hardware with vsync, then hardware without it, then software, and gives up only when
    // all three fail.
    renderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        logError("Window: no renderer: %s", SDL_GetError());
        close();
        return false;
    }
    // A first windowed placement to fall back on; going fullscreen below replaces it with the size
    // and place the window really got.
    restoreTo_ = placement;
    restoreTo_.fullscreen = false;
    SDL_ShowWindow(window_);
    if (placement.fullscreen) setFullscreen(true);
    SDL_RendererInfo info;
    // Read from the renderer itself, since a request for vsync does not prove that it was granted.
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    log("Window: renderer %s, vsync %s", SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?",
        vsync_ ? "on" : "off");
    return true;
}

void Window::setIcon(const std::string& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        logWarning("Window: no window icon (%s: %s)", file.c_str(), IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

bool Window::openHeadless(int width, int height) {
    close();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        logError("Window: cannot make a %d x %d surface: %s", width, height, SDL_GetError());
        return false;
    }
    // The renderer draws straight into surface_, which must therefore outlive it.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logError("Window: no software renderer: %s", SDL_GetError());
        close();
        return false;
    }
    return true;
}

bool Window::resize(int width, int height) {
    if (window_) {
        // Fullscreen is left first, because leaving it restores the old window size and would undo
        // the new one if done afterwards.
        if (isFullscreen()) setFullscreen(false);
        SDL_SetWindowSize(window_, width, height);
        return true;
    }
    if (!surface_) return false;
    // The new pair is complete before the old one is touched, so on failure the caller still has a
    // working surface and renderer. On success, SDL textures of the old renderer are gone with it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        logError("Window: cannot make a %d x %d surface: %s; the old one stays", width, height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    return true;
}

void Window::moveTo(int x, int y) {
    if (window_) SDL_SetWindowPosition(window_, x, y);
}

void Window::setFullscreen(bool on) {
    if (!window_ || on == isFullscreen()) return;
    // Taken before the switch: once fullscreen, getPlacement() answers from restoreTo_ itself.
    if (on) restoreTo_ = getPlacement();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logError("Window: fullscreen %s failed: %s", on ? "on" : "off", SDL_GetError());
        return;
    }
    if (!on && restoreTo_.width > 0) {
        SDL_SetWindowSize(window_, restoreTo_.width, restoreTo_.height);
        // A centred placement holds a marker, not a coordinate, so the window is left where it is.
        if (restoreTo_.x != WindowPlacement::kCentred) SDL_SetWindowPosition(window_, restoreTo_.x, restoreTo_.y);
    }
}

bool Window::isFullscreen() const {
    // The desktop fullscreen flag is made of two bits, one of them shared with plain fullscreen,
    // so both must be set to count.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Headless, only the size is filled in, from the renderer's output; the place keeps its default.
WindowPlacement Window::getPlacement() const {
    WindowPlacement p;
    if (!window_) {
        const Size s = getPixelSize();
        p.width = static_cast<int>(s.width);
        p.height = static_cast<int>(s.height);
        return p;
    }
    p.fullscreen = isFullscreen();
    if (p.fullscreen) {
        // Remember the window it will return to, not the whole screen.
        p = restoreTo_;
        p.fullscreen = true;
        return p;
    }
    SDL_GetWindowSize(window_, &p.width, &p.height);
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    return p;
}

Rect Window::getDisplayUsableBounds() const {
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // SDL answers with a negative index on failure; the first display stands in.
    if (display < 0) display = 0;
    SDL_Rect r{0, 0, 0, 0};
    // Falls back from the usable area to the whole display, then to the drawable's own size at 0,
    // 0. An empty rectangle counts as a failure too.
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) {
        if (SDL_GetDisplayBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) {
            const Size s = getPixelSize();
            return Rect(0, 0, s.width, s.height);
        }
    }
    return Rect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h));
}

WindowFrame Window::getFrame() const {
    WindowFrame f;
    f.top = kGuessedTitleBar;
    if (window_ && SDL_GetWindowBordersSize(window_, &f.top, &f.left, &f.bottom, &f.right) != 0) {
        // SDL zeroes the sizes when it fails, so the guessed title bar has to be put back.
        f = WindowFrame();
        f.top = kGuessedTitleBar;
    }
    return f;
}

bool Window::hasKnownFrame() const {
    int top = 0, left = 0, bottom = 0, right = 0;
    // Borders that are all zero count as not known, even when the call succeeds.
    return window_ && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && top + left + bottom + right > 0;
}

float Window::getPixelsPerPoint() const {
    if (!window_) return 1;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Size px = getPixelSize();
    // A window 800 points wide with 1600 pixels gives 2. With no usable width on either side the
    // answer is 1, which also avoids a division by zero.
    return ww > 0 && px.width > 0 ? px.width / static_cast<float>(ww) : 1;
}

void Window::close() {
    // The renderer goes before the surface or window it draws to. The pointers are cleared
    // afterwards, so closing twice is harmless and the destructor can always call this.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
    vsync_ = false;
}

Size Window::getPixelSize() const {
    // Stays 0 x 0 when there is no renderer.
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Window::showErrorBox(const char* title, const char* message) const {
    if (!window_) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, window_) != 0)
        logError("Window: the error box could not be shown: %s", SDL_GetError());
}

}  // namespace engine

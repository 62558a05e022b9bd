#include "engine/platform/Window.h"

#include <SDL.h>
#include "engine/base/Log.h"

namespace engine {

Window::~Window() { close(); }

bool Window::openWindow(const char* title, int width, int height) {
    close();
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logError("Window: cannot open a %d x %d window: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        logError("Window: no renderer: %s", SDL_GetError());
        close();
        return false;
    }
    return true;
}

bool Window::openHeadless(int width, int height) {
    close();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        logError("Window: cannot make a %d x %d surface: %s", width, height, SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logError("Window: no software renderer: %s", SDL_GetError());
        close();
        return false;
    }
    return true;
}

void Window::close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
}

Size Window::getPixelSize() const {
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

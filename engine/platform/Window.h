#pragma once
// The SDL window (resizable) or the headless surface, with their SDL renderer.
#include "engine/base/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool openWindow(const char* title, int width, int height);   // false + log on failure
    bool openHeadless(int width, int height);                    // software surface
    void close();

    Size getPixelSize() const;     // the drawable size in pixels
    bool isHeadless() const { return surface_ != nullptr && window_ == nullptr; }
    SDL_Renderer* getSDLRenderer() const { return renderer_; }
    // A plain error box over the window (nothing when headless); waits for the player.
    void showErrorBox(const char* title, const char* message) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine

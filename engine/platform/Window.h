#pragma once
// The SDL window (resizable, with vsync where the renderer offers it, and an icon) or the
// headless surface, with their SDL renderer.
#include <string>
#include "engine/base/Geometry.h"
#include "engine/platform/WindowPlacement.h"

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

    // A window of the placement's client size (false + log on failure). A placement that
    // is centred is centred on the first display. A missing icon is logged, never fatal.
    bool openWindow(const char* title, const WindowPlacement& placement, const std::string& iconFile = "");
    bool openHeadless(int width, int height);                    // software surface
    void close();

    // The headless surface is made again at the new size (with a new SDL renderer: textures
    // make their GPU copies again); a window is asked to take that client size.
    bool resize(int width, int height);
    void moveTo(int x, int y);                   // client area's top-left, screen points
    void setFullscreen(bool on);                 // desktop fullscreen, no mode change
    bool isFullscreen() const;
    WindowPlacement getPlacement() const;        // size and place as they are now
    // The usable area of the display the window is on (first display when headless or
    // unknown), in screen points, and the decorations around the client area.
    Rect getDisplayUsableBounds() const;
    WindowFrame getFrame() const;
    bool hasKnownFrame() const;                  // the window manager has told its decorations
    float getPixelsPerPoint() const;             // drawable pixels per window point

    Size getPixelSize() const;     // the drawable size in pixels
    bool isHeadless() const { return surface_ != nullptr && window_ == nullptr; }
    SDL_Renderer* getSDLRenderer() const { return renderer_; }
    SDL_Surface* getHeadlessSurface() const { return window_ ? nullptr : surface_; }   // null with a window
    // A plain error box over the window (nothing when headless); waits for the player.
    void showErrorBox(const char* title, const char* message) const;
    bool hasVsync() const { return vsync_; }

private:
    void setIcon(const std::string& file);
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    WindowPlacement restoreTo_;    // the windowed placement to return to from fullscreen
    bool vsync_ = false;
};

}  // namespace engine

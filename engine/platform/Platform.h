#pragma once
// Opens a window or the headless surface, owns the renderer, pumps SDL events into Input
// and runs the frame loop: fixed 1/60 s steps headless, the real clock capped at 1/15 s
// in a window (paced by vsync where the renderer offers it). Frames are neither updated
// nor drawn while the app is in the background; an uncovered window is drawn again. A
// window is refused when SDL finds no display and falls back to an invisible driver.
#include <functional>
#include <string>
#include "engine/base/Geometry.h"

struct SDL_KeyboardEvent;

namespace engine {
class Application;
class Renderer;
class Window;

struct PlatformConfig {
    bool headless = false;
    int width = 480;          // window or surface pixels
    int height = 800;
    // A window opens at width x height only when the size was asked for; otherwise at the
    // size and place of the last run, or the largest 3:5 window the display holds. Its
    // size, place and fullscreen state are remembered when it closes.
    bool sizeGiven = false;
    long maxFrames = -1;      // stop after this many frames (-1: until the director ends)
    bool fixedStep = false;   // a window steps 1/60 s per frame too (recording a replay)
    std::string title = "Zephyx";
    std::string iconFile;     // a PNG for the window's icon; missing or unreadable: logged
};

class Platform {
public:
    static Platform* getInstance();

    bool open(const PlatformConfig& config);   // false and a log line when SDL fails
    // Whether a window opened now would be shown on a display (scripts ask before playing).
    static bool hasDisplay(std::string* why);
    void close();
    bool isOpen() const;
    bool isHeadless() const;
    const PlatformConfig& getConfig() const;
    Renderer* getRenderer() const;

    // Called before every loop iteration (frame or not) with the frame count; returning
    // false ends the loop. The headless script driver hooks in here.
    using FrameHook = std::function<bool(unsigned long frame)>;
    void setFrameHook(FrameHook hook);

    int runLoop();                 // until the director ends, the hook stops or maxFrames
    // Launches the application once the platform is ready for it, then runs its frames:
    // a blocking loop on the desktop; in a browser, after the save folder has loaded, one
    // frame per animation frame of the page (this never returns there).
    int runApplication(Application& app);
    void runFrame(float dt);       // one iteration: SDL events, input, director frame
    void setBackground(bool inBackground);
    // Gives the memory the allocator holds but no longer uses back to the system (a screen
    // that is gone leaves its pages behind otherwise); a no-op where that cannot be asked.
    static void releaseFreeMemory();
    bool isInBackground() const;
    // Tells the player something went wrong for good: on stderr, and in a window also in
    // a plain error box.
    void showError(const std::string& title, const std::string& message);

    // --- surface size -------------------------------------------------------------------
    // The window or headless surface takes the new size and the director refits at once.
    // Sides outside 1..kMaxSurfaceSide (kMaxHeadlessSide headless) are refused with a log.
    static constexpr int kMaxSurfaceSide = 16384;
    static constexpr int kMaxHeadlessSide = 8192;
    bool resizeSurface(int width, int height);
    void toggleFullscreen();             // desktop fullscreen (F11, Alt+Enter); windows only
    bool isFullscreen() const;

private:
    Platform();
    void pumpEvents();
    void waitWhileIdle(double* last);
    void refreshFrameSize();             // the drawable or the display changed
    bool handleWindowKey(int keycode, int modifiers);   // true when it was ours
    void handleKey(const SDL_KeyboardEvent& key, bool down);
    struct Impl;
    Impl* impl_;
};

}  // namespace engine

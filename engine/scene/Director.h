#pragma once
// The director owns the scene stack and runs the frame: input, scheduler (which steps
// the action manager), drawing, then the autorelease pool drain.
#include <functional>
#include <functional>
#include <string>
#include <vector>
#include "engine/base/Geometry.h"
#include "engine/scene/FrameFit.h"

namespace engine {
class ActionManager;
class FocusHandler;
class Layer;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director* getInstance();

    // --- scene stack (the top scene runs) --------------------------------------------
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);       // suspends the running scene; it leaves the stage
    void popScene();                    // the scene below enters the stage again; with one
                                        // scene left, ends the application
    void replaceScene(Scene* scene);    // swaps the top scene and releases the old one
    void popToRootScene();              // keeps only the bottom scene
    Scene* getRunningScene() const;     // the scene on the stage (changes apply per frame)
    Scene* getStackTop() const;         // the scene that will run after pending changes
    size_t getSceneCount() const;

    // --- surface and design resolution -----------------------------------------------
    // The one entry point for a new surface size (window resize, rotation, a browser's
    // viewport, a headless resize): refits the mapping at once, then tells every scene on
    // the stack (Scene::onFrameSizeChanged) and the frame-size listeners. Sizes below one
    // pixel are taken as 1 and logged. The fitting rule is FrameFit's.
    void setFrameSize(const Size& pixels);
    Size getFrameSize() const;
    void setDesignResolutionSize(float width, float height);
    Size getWinSize() const;            // the design size, 480 x 800
    Size getVisibleSize() const;        // what the screen shows of it, in design units
    Vec2 getVisibleOrigin() const;      // bottom-left of the visible part, in design units
    float getDesignScale() const;       // pixels per design unit
    const FrameFit& getFrameFit() const;
    Vec2 convertToGL(const Vec2& windowPixel) const;   // window pixel (y down) -> design units
    // As convertToGL, false when the pixel lies in the bars (touches there do nothing).
    bool convertWindowToDesign(const Vec2& windowPixel, Vec2* design) const;
    // The usable pixels of the display the frame is on: how large the frame can grow
    // (the frame itself when headless). Pictures are chosen for the larger of the two.
    void setDisplaySize(const Size& pixels);
    Size getDisplaySize() const;
    Vec2 convertToWindow(const Vec2& designPoint) const;   // and back
    void setContentScaleFactor(float f);
    float getContentScaleFactor() const;
    // Colour of the bars beside or above a fitted viewport (black until the game sets one).
    void setBarColor(const Color4B& color);
    Color4B getBarColor() const;
    // Called after every change of the frame size, owner by owner; an owner is removed
    // before it goes away.
    using FrameSizeListener = std::function<void(const Size& framePixels)>;
    void addFrameSizeListener(const void* owner, FrameSizeListener listener);
    void removeFrameSizeListener(const void* owner);

    // --- frame loop -------------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    void stopAnimation();               // no more frames are updated or drawn
    void startAnimation();
    bool isAnimating() const;
    void end();                         // asks the main loop to quit
    void end(int exitCode);             // the same, and the process then exits with exitCode
    int getExitCode() const;            // 0 unless end(code) said otherwise
    bool isEnding() const;
    void drawScene(float dt);           // one frame: scheduler, drawing, pool drain
    // Told after each frame is drawn and presented, with the count drawn so far.
    void setFrameDrawnListener(std::function<void(unsigned long drawnFrames)> listener);
    // Nothing would change on the next frame: no redraw asked for, no action stepping, no
    // per-frame update. The window then waits for an input or the next timer.
    bool isIdle() const;
    float secondsToNextTimer() const;   // negative: none
    // Time spent waiting while idle: timers see it, nothing else moved meanwhile.
    void advanceIdleTime(float seconds);
    unsigned long getTotalFrames() const;
    // Frames actually drawn: one in which nothing changed (Redraw) keeps the last picture.
    unsigned long getDrawnFrames() const;
    // Frames still update but draw nothing (bot runs and replays, which only need logic).
    void setDrawingEnabled(bool on);
    bool isDrawingEnabled() const;
    float getDeltaTime() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    TouchDispatcher* getTouchDispatcher() const;
    Renderer* getRenderer() const;
    void setRenderer(Renderer* renderer);   // the platform gives its renderer at start-up

    // Input delivery to the enabled layers of the running scene (Input calls these).
    void dispatchAcceleration(double x, double y, double z);
    // Back and menu keys go to the topmost running modal layer when there is one, else to
    // every keypad-enabled layer. One back per frame at most: pressing several back keys at
    // once, or one many times before a frame, closes one screen and never pops twice.
    void dispatchKeyBack();
    void dispatchKeyMenu();
    // Arrows and Enter go to the focus handler; the wheel to the topmost layer that uses it.
    void dispatchNavigate(int direction);       // a FocusDirection
    void dispatchActivate();
    void dispatchScroll(const Vec2& worldPoint, float amount);
    void setFocusHandler(FocusHandler* handler) { focusHandler_ = handler; }   // not owned
    FocusHandler* getFocusHandler() const { return focusHandler_; }
    // The topmost running modal layer of the running scene (tree order, last wins), if any.
    Layer* getModalLayer() const;
    // Draws the running scene as it stands, without stepping time (a window uncovered while
    // the game stands still in the background).
    void redraw();
    // Drawing into a render target that the next frame drawn shows, done when that frame is
    // drawn (or a screenshot taken), not in the logic that asked for it: one job per owner,
    // a second replaces the first; cancel it when its picture will no longer be shown.
    void drawBeforeNextFrame(const void* owner, std::function<void()> job);
    void cancelDrawBeforeNextFrame(const void* owner);
    bool hasDrawBeforeNextFrame(const void* owner) const;
    // Draws the running scene afresh and writes it as PNG; false and a log on failure.
    bool saveScreenshot(const std::string& pngPath);

    // Drops every scene and resets to the first-start state (tests).
    void reset();

    struct Impl;   // implementation detail, public only for the source file's helpers

private:
    Director();
    Impl* impl_;
    FocusHandler* focusHandler_ = nullptr;
};

}  // namespace engine

#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/FocusHandler.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

struct Director::Impl {
    std::vector<RefPtr<Scene>> stack;
    RefPtr<Scene> running;            // the stage's own reference
    Scene* next = nullptr;            // the stack top to take the stage, not retained
    bool cleanupRunning = false;      // the running scene is being discarded
    Scheduler* scheduler = nullptr;
    ActionManager* actionManager = nullptr;
    TouchDispatcher touchDispatcher;
    Renderer* renderer = nullptr;
    Size frame{480, 800};
    Size design{480, 800};
    FrameFit fit = FrameFit::compute(Size(480, 800), Size(480, 800));
    Color4B barColor{0, 0, 0, 255};
    Size display;                     // none known until the platform tells
    std::vector<std::pair<const void*, FrameSizeListener>> frameListeners;
    float contentScale = 1;
    double interval = 1.0 / 60.0;
    bool animating = true;
    bool drawing = true;
    bool ending = false;
    int exitCode = 0;
    unsigned long frames = 0;
    unsigned long lastBackFrame = ~0ul;   // the frame whose back key was delivered
    unsigned long drawnFrames = 0;   // frames that were drawn, not kept
    bool swapped = false;            // a scene left the stage this frame
    bool replaced = false;           // by replaceScene
    std::function<void(unsigned long)> frameDrawn;
    std::vector<std::pair<const void*, std::function<void()>>> drawJobs;   // drawBeforeNextFrame
    float dt = 0;
};

Director* Director::getInstance() {
    static Director* instance = new Director();   // lives until the process ends
    return instance;
}

Director::Director() : impl_(new Impl()) {
    impl_->scheduler = new Scheduler();
    impl_->actionManager = ActionManager::create();
    impl_->actionManager->retain();
    ActionManager* am = impl_->actionManager;
    // Actions step before every other update of the frame.
    impl_->scheduler->scheduleUpdate([am](float dt) { am->update(dt); }, am,
                                     Scheduler::kSystemPriority, false);
}

// --- scene stack ---------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::runWithScene: scene is null");
        return;
    }
    if (!impl_->stack.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
    startAnimation();
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::pushScene: scene is null");
        return;
    }
    impl_->stack.push_back(scene);
    impl_->next = scene;
    impl_->cleanupRunning = false;
}

void Director::popScene() {
    if (impl_->stack.empty()) return;
    RefPtr<Scene> top = std::move(impl_->stack.back());
    impl_->stack.pop_back();
    if (top != impl_->running) top->cleanup();   // never took the stage: just discard it
    top.reset();
    if (impl_->stack.empty()) {
        impl_->next = nullptr;
        end();
        return;
    }
    impl_->next = impl_->stack.back();
    impl_->cleanupRunning = true;
}

void Director::popToRootScene() {
    while (impl_->stack.size() > 1) popScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::replaceScene: scene is null");
        return;
    }
    if (impl_->stack.empty()) {
        runWithScene(scene);
        return;
    }
    RefPtr<Scene> old = std::move(impl_->stack.back());
    impl_->stack.back() = scene;
    // A scene that is not on the stage (suspended below, or never shown) is discarded
    // now; the running one leaves at the next frame.
    if (old != impl_->running) old->cleanup();
    old.reset();
    impl_->next = scene;
    impl_->cleanupRunning = true;
    impl_->replaced = true;
}

Scene* Director::getRunningScene() const { return impl_->running.get(); }

Scene* Director::getStackTop() const { return impl_->stack.empty() ? nullptr : impl_->stack.back().get(); }

size_t Director::getSceneCount() const { return impl_->stack.size(); }

namespace {
void swapScenes(Director::Impl* d);
}

// --- surface -------------------------------------------------------------------------

namespace {
void updateMapping(Director::Impl* d) {
    d->fit = FrameFit::compute(d->frame, d->design);
    if (d->renderer) {
        d->renderer->setDesignMapping(d->fit.scale, d->fit.offset);
        d->renderer->setViewport(d->fit.viewport, d->fit.hasBars(), d->barColor);
    }
}

// A size the surface cannot have is taken as one pixel, with a line saying so.
float sanePixels(float v, const char* what) {
    if (std::isfinite(v) && v >= 1) return v;
    logError("Director::setFrameSize: a %s of %g pixels is refused, 1 is used", what, static_cast<double>(v));
    return 1;
}

// Scenes that should hear of a new frame size: the stack and the one on the stage.
std::vector<Scene*> scenesToRefit(Director::Impl* d) {
    std::vector<Scene*> out(d->stack.begin(), d->stack.end());
    if (d->running && std::find(out.begin(), out.end(), d->running) == out.end()) out.push_back(d->running);
    for (Scene* s : out) s->retain();
    return out;
}
}  // namespace

void Director::setFrameSize(const Size& pixels) {
    const Size frame(sanePixels(pixels.width, "width"), sanePixels(pixels.height, "height"));
    const bool changed = !(frame == impl_->frame);
    impl_->frame = frame;
    updateMapping(impl_);
    if (!changed) return;
    Redraw::request();
    // Listeners first (layouts refit from their files' positions), then the scenes, which
    // may place things relative to those layouts.
    auto listeners = impl_->frameListeners;   // a listener may remove itself
    for (auto& entry : listeners) entry.second(frame);
    std::vector<Scene*> scenes = scenesToRefit(impl_);
    for (Scene* s : scenes) s->onFrameSizeChanged();
    for (Scene* s : scenes) s->release();
}

Size Director::getFrameSize() const { return impl_->frame; }

void Director::setDesignResolutionSize(float width, float height) {
    impl_->design = Size(width, height);
    updateMapping(impl_);
}

Size Director::getWinSize() const { return impl_->design; }
Size Director::getVisibleSize() const { return impl_->fit.visible; }
Vec2 Director::getVisibleOrigin() const { return impl_->fit.visibleOrigin; }
float Director::getDesignScale() const { return impl_->fit.scale; }
const FrameFit& Director::getFrameFit() const { return impl_->fit; }

Vec2 Director::convertToGL(const Vec2& windowPixel) const {
    Vec2 design;
    impl_->fit.pixelToDesign(windowPixel, &design);
    return design;
}

bool Director::convertWindowToDesign(const Vec2& windowPixel, Vec2* design) const {
    return impl_->fit.pixelToDesign(windowPixel, design);
}

void Director::setDisplaySize(const Size& pixels) {
    const bool sane = std::isfinite(pixels.width) && std::isfinite(pixels.height) && pixels.width >= 0 &&
                      pixels.height >= 0;
    impl_->display = sane ? pixels : Size();
}

Size Director::getDisplaySize() const { return impl_->display; }

void Director::setBarColor(const Color4B& color) {
    impl_->barColor = color;
    updateMapping(impl_);
}

Color4B Director::getBarColor() const { return impl_->barColor; }

void Director::addFrameSizeListener(const void* owner, FrameSizeListener listener) {
    removeFrameSizeListener(owner);
    impl_->frameListeners.emplace_back(owner, std::move(listener));
}

void Director::removeFrameSizeListener(const void* owner) {
    auto& l = impl_->frameListeners;
    l.erase(std::remove_if(l.begin(), l.end(), [owner](const auto& e) { return e.first == owner; }), l.end());
}

Vec2 Director::convertToWindow(const Vec2& p) const { return impl_->fit.designToPixel(p); }

void Director::setContentScaleFactor(float f) { impl_->contentScale = f > 0 ? f : 1; }
float Director::getContentScaleFactor() const { return impl_->contentScale; }

// --- frame loop ----------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) impl_->interval = seconds;
}
double Director::getAnimationInterval() const { return impl_->interval; }
void Director::stopAnimation() { impl_->animating = false; }
void Director::startAnimation() { impl_->animating = true; }
bool Director::isAnimating() const { return impl_->animating; }
void Director::end() { impl_->ending = true; }
void Director::end(int exitCode) {
    impl_->ending = true;
    impl_->exitCode = exitCode;
}
int Director::getExitCode() const { return impl_->exitCode; }
bool Director::isEnding() const { return impl_->ending; }
unsigned long Director::getTotalFrames() const { return impl_->frames; }
unsigned long Director::getDrawnFrames() const { return impl_->drawnFrames; }
float Director::getDeltaTime() const { return impl_->dt; }

namespace {
void swapScenes(Director::Impl* d) {
    Scene* next = d->next;
    d->next = nullptr;
    if (!next || next == d->running) {
        d->cleanupRunning = false;
        return;
    }
    // Held here: the old scene's exit may change the stack, and the stage keeps it until done.
    RefPtr<Scene> incoming(next);
    RefPtr<Scene> old = d->running;
    const bool oldIsTransition = dynamic_cast<TransitionScene*>(old.get()) != nullptr;
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    if (nextTransition) {
        // The transition shows the old scene leaving and takes over its exit.
        nextTransition->setOutScene(old.get(), d->cleanupRunning);
    } else if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (d->cleanupRunning) old->cleanup();
    }
    d->running = std::move(incoming);
    old.reset();
    Redraw::request();
    d->swapped = true;
    // The scene a transition brought in has already entered the stage.
    if (!oldIsTransition) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    d->cleanupRunning = false;
}

void drawRunning(Director::Impl* d, FocusHandler* focus) {
    if (!d->running) return;
    d->running->visit(*d->renderer, AffineTransform(), 255);
    if (focus) focus->draw(*d->renderer, d->running);
}

void purge(Director::Impl* d) {
    if (d->running) {
        d->running->onExitTransitionDidStart();
        d->running->onExit();
        d->running->cleanup();
        d->running.reset();
    }
    for (RefPtr<Scene>& s : d->stack) {
        s->cleanup();
        s.reset();
    }
    d->stack.clear();
    d->next = nullptr;
}
}  // namespace

void Director::drawScene(float dt) {
    Impl* d = impl_;
    d->dt = dt;
    Input::getInstance()->dispatchPending(dt);
    d->scheduler->update(dt);
    if (d->next) swapScenes(d);
    // A frame in which nothing changed keeps the picture already shown.
    if (d->drawing && Redraw::isRequested()) {
        redraw();
        ++d->drawnFrames;
        if (d->frameDrawn) d->frameDrawn(d->drawnFrames);
    }
    AutoreleasePool::getInstance()->drain();
    TextureCache::getInstance()->trimIfRead();
    if (d->swapped) {
        // The pictures only the old screen used are now free to go, beyond the cache's
        // budget; a screen replaced for good also gives back the memory its nodes took
        // (not a pushed or popped one: giving pages back costs a few milliseconds).
        d->swapped = false;
        if (d->replaced) TextureCache::getInstance()->screenReplaced();
        TextureCache::getInstance()->trimUnused();
        if (d->replaced) Platform::releaseFreeMemory();
        d->replaced = false;
    }
    ++d->frames;
}


void Director::setFrameDrawnListener(std::function<void(unsigned long)> listener) {
    impl_->frameDrawn = std::move(listener);
}

bool Director::isIdle() const {
    const Impl* d = impl_;
    if (Redraw::isRequested() || d->next || d->ending) return false;
    if (d->actionManager->hasSteppingActions()) return false;
    return !d->scheduler->hasFrameWork(d->actionManager);
}

float Director::secondsToNextTimer() const { return impl_->scheduler->secondsToNextTimer(); }

void Director::advanceIdleTime(float seconds) {
    if (seconds > 0 && isIdle()) impl_->scheduler->update(seconds);
}

void Director::setDrawingEnabled(bool on) { impl_->drawing = on; }
bool Director::isDrawingEnabled() const { return impl_->drawing; }

namespace {
// A job may ask for another: those wait for the frame after.
void runDrawJobs(Director::Impl* d) {
    std::vector<std::pair<const void*, std::function<void()>>> jobs;
    jobs.swap(d->drawJobs);
    for (auto& job : jobs) job.second();
}
}  // namespace

void Director::drawBeforeNextFrame(const void* owner, std::function<void()> job) {
    cancelDrawBeforeNextFrame(owner);
    impl_->drawJobs.emplace_back(owner, std::move(job));
    Redraw::request();
}

void Director::cancelDrawBeforeNextFrame(const void* owner) {
    auto& jobs = impl_->drawJobs;
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [owner](const auto& j) { return j.first == owner; }), jobs.end());
}

bool Director::hasDrawBeforeNextFrame(const void* owner) const {
    for (const auto& job : impl_->drawJobs)
        if (job.first == owner) return true;
    return false;
}

bool Director::saveScreenshot(const std::string& pngPath) {
    Impl* d = impl_;
    if (!d->renderer) {
        logError("Director::saveScreenshot: no renderer, cannot write %s", pngPath.c_str());
        return false;
    }
    runDrawJobs(d);
    d->renderer->clear(Color4B(0, 0, 0, 255));
    drawRunning(d, focusHandler_);
    bool ok = d->renderer->saveScreenshot(pngPath);
    d->renderer->present();
    return ok;
}

void Director::redraw() {
    Impl* d = impl_;
    Redraw::done();   // changes made while drawing ask for the next frame
    if (!d->renderer) return;
    runDrawJobs(d);
    d->renderer->clear(Color4B(0, 0, 0, 255));
    drawRunning(d, focusHandler_);
    d->renderer->present();
}

Scheduler* Director::getScheduler() const { return impl_->scheduler; }
ActionManager* Director::getActionManager() const { return impl_->actionManager; }
TouchDispatcher* Director::getTouchDispatcher() const { return &impl_->touchDispatcher; }
Renderer* Director::getRenderer() const { return impl_->renderer; }

void Director::setRenderer(Renderer* renderer) {
    impl_->renderer = renderer;
    updateMapping(impl_);
}

// --- input to layers -----------------------------------------------------------------

namespace {
// Layers of the running scene that pass the filter (tree order, parents first), retained
// so delivery may change the tree.
template <class Want>
void addLayers(Node* n, const Want& want, std::vector<Layer*>* out) {
    Layer* layer = n->asLayer();
    if (layer && want(layer)) out->push_back(layer);
    for (Node* child : n->getChildren()) addLayers(child, want, out);
}

template <class Want>
std::vector<Layer*> collectLayers(Node* root, const Want& want) {
    std::vector<Layer*> out;
    addLayers(root, want, &out);
    for (Layer* l : out) l->retain();
    return out;
}
}  // namespace

void Director::dispatchAcceleration(double x, double y, double z) {
    if (!impl_->running || !impl_->touchDispatcher.isDispatchEvents()) return;
    Acceleration a;
    a.x = x;
    a.y = y;
    a.z = z;
    a.timestamp = impl_->frames * impl_->interval;
    auto layers = collectLayers(impl_->running, [](Layer* l) { return l->isAccelerometerEnabled(); });
    for (Layer* l : layers) {
        if (l->isRunning() && l->isAccelerometerEnabled()) l->didAccelerate(a);
    }
    for (Layer* l : layers) l->release();
}

namespace {
// The key goes to the topmost running modal layer that takes keys, or to every layer that
// takes keys when no modal one is shown.
template <class Deliver>
void deliverKey(Node* running, const Deliver& deliver) {
    auto layers = collectLayers(running, [](Layer* l) { return l->isKeypadEnabled(); });
    Layer* modal = nullptr;
    for (Layer* l : layers)
        if (l->isModal() && l->isRunning()) modal = l;
    for (Layer* l : layers) {
        if ((!modal || l == modal) && l->isRunning() && l->isKeypadEnabled()) deliver(l);
    }
    for (Layer* l : layers) l->release();
}
}  // namespace

// Keys wait while a screen change is under way: one asked for this frame has not happened
// yet (a second back would close the screen beneath too, or pop the same one twice), and
// during a transition both screens are on the stage.
static bool keysOnHold(const Director::Impl* d) {
    return !d->running || !d->touchDispatcher.isDispatchEvents() || d->next ||
           dynamic_cast<TransitionScene*>(d->running.get()) != nullptr;
}

void Director::dispatchKeyBack() {
    if (keysOnHold(impl_) || impl_->lastBackFrame == impl_->frames) return;
    impl_->lastBackFrame = impl_->frames;
    deliverKey(impl_->running, [](Layer* l) { l->keyBackClicked(); });
}

void Director::dispatchKeyMenu() {
    if (keysOnHold(impl_)) return;
    deliverKey(impl_->running, [](Layer* l) { l->keyMenuClicked(); });
}

void Director::dispatchNavigate(int direction) {
    if (keysOnHold(impl_) || !focusHandler_ || direction < 0 || direction > 3) return;
    focusHandler_->navigate(impl_->running, static_cast<FocusDirection>(direction));
}

void Director::dispatchActivate() {
    if (keysOnHold(impl_) || !focusHandler_) return;
    focusHandler_->activate(impl_->running);
}

void Director::dispatchScroll(const Vec2& worldPoint, float amount) {
    if (!impl_->running || !impl_->touchDispatcher.isDispatchEvents()) return;
    Layer* modal = getModalLayer();
    auto layers = collectLayers(modal ? static_cast<Node*>(modal) : impl_->running, [](Layer*) { return true; });
    // Topmost first: the last layer in tree order is drawn over the others.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if ((*it)->isRunning() && (*it)->scrollWheel(worldPoint, amount)) break;
    }
    for (Layer* l : layers) l->release();
}

Layer* Director::getModalLayer() const {
    if (!impl_->running) return nullptr;
    Layer* modal = nullptr;
    auto layers = collectLayers(impl_->running, [](Layer* l) { return l->isModal(); });
    for (Layer* l : layers)
        if (l->isRunning()) modal = l;
    for (Layer* l : layers) l->release();
    return modal;
}

void Director::reset() {
    purge(impl_);
    impl_->drawJobs.clear();
    Redraw::request();
    impl_->cleanupRunning = false;
    impl_->ending = false;
    impl_->exitCode = 0;
    impl_->animating = true;
    impl_->frames = 0;
    impl_->lastBackFrame = ~0ul;
    impl_->touchDispatcher.setDispatchEvents(true);
    Input::getInstance()->reset();
    AutoreleasePool::getInstance()->drain();
}

}  // namespace engine

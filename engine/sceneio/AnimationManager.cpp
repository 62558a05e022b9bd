/*
 * Plays named timelines of keyed node properties, sounds and callbacks on the nodes under a root.
 * start() resets the clock and writes the first state, a driver action on the root calls update()
 * with the frame time, and update() blends in, samples the tracks, fires due events and finally
 * calls complete(), which may start a chained timeline. User code called on the way can start or
 * stop timelines or destroy the manager's owner, so starting, stopping and completing change
 * runSerial_, and the code up the stack compares it with its own copy and quits when it differs.
 */
#include "engine/sceneio/AnimationManager.h"

#include <algorithm>
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/platform/Audio.h"

namespace engine {

// Steps its manager once per frame from the root's action list, so that pausing or
// stopping the root's actions pauses or stops the timeline with them.
class TimelineDriver : public Action {
public:
    // The tag is what driverLive() uses to find this action on the root.
    explicit TimelineDriver(AnimationManager* m) : manager_(m) { setTag(AnimationManager::kDriverTag); }
    // Manager and driver point at each other without owning, so whichever dies first clears the
    // other's pointer. The check keeps an old driver from clearing the pointer to its successor.
    ~TimelineDriver() override {
        if (manager_ && manager_->driver_ == this) manager_->driver_ = nullptr;
    }
    void step(float dt) override {
        if (manager_) manager_->update(dt);
    }
    // Done when the manager is gone, another driver has replaced this one, or no timeline runs.
    bool isDone() const override { return !manager_ || manager_->driver_ != this || manager_->runningId_ < 0; }
    void stop() override {}
    AnimationManager* manager_;
};

static const std::string kNone;

// The result is autoreleased, so a caller that wants to keep it must retain it.
AnimationManager* AnimationManager::create() {
    auto* m = new AnimationManager();
    m->autorelease();
    return m;
}

AnimationManager::~AnimationManager() {
    // The root's action list may still hold the driver; without a manager it steps nothing and
    // reports itself done.
    if (driver_) driver_->manager_ = nullptr;
}

void AnimationManager::setRootNode(Node* root) {
    root_.reset(root);
    rootGoneLogged_ = false;
}

// A manager kept past its root's death must not touch the root or its tracks (the root's
// own tracks point at it): it stays idle and says so once.
Node* AnimationManager::liveRoot() const {
    Node* root = root_.get();
    // expired() tells a destroyed root from one never set; start() logs the latter itself.
    if (!root && root_.expired() && !rootGoneLogged_) {
        rootGoneLogged_ = true;
        log("AnimationManager: the root node is gone; its timelines no longer run");
    }
    return root;
}

// The position in the list is the timeline's id, so the order of adding fixes the ids. Base values
// are captured once, at the first start, from the timelines added by then.
void AnimationManager::addTimeline(Timeline timeline) { timelines_.push_back(std::move(timeline)); }

std::vector<std::string> AnimationManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const auto& t : timelines_) names.push_back(t.name);
    return names;
}

// With duplicate names the first one added wins; an unknown name gives -1.
int AnimationManager::getSequenceId(const std::string& name) const {
    for (size_t i = 0; i < timelines_.size(); ++i)
        if (timelines_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimationManager::hasSequenceNamed(const std::string& name) const { return getSequenceId(name) >= 0; }

// Points into the timeline list, so adding another timeline may invalidate the result.
const Timeline* AnimationManager::getTimeline(const std::string& name) const {
    int id = getSequenceId(name);
    return id < 0 ? nullptr : &timelines_[id];
}

float AnimationManager::getSequenceDuration(const std::string& name) const {
    const Timeline* t = getTimeline(name);
    return t ? t->length : 0;
}

// This getter also settles stale state when the driver is no longer on the root. It returns a
// reference to running_, whose text changes with the next start or stop, so copy it to keep the
// name.
const std::string& AnimationManager::getRunningSequenceName() const {
    if (runningId_ >= 0 && !driverLive()) {
        // The root's actions were stopped: the timeline is halted, not running.
        runningId_ = -1;
        running_.clear();
    }
    return running_;
}

void AnimationManager::setAnimationCompletedCallback(std::function<void()> callback) {
    completed_ = std::move(callback);
}

// A handler set here takes precedence over the one stored in the timeline's callback. An empty one
// silences that callback, because the lookup still finds the entry.
void AnimationManager::setCallFuncHandler(const std::string& selector, CallbackHandler handler) {
    handlers_[selector] = std::move(handler);
}

void AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    runAnimationsForSequenceNamedTweenDuration(name, 0);
}

void AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween) {
    int id = getSequenceId(name);
    if (id < 0) {
        log("AnimationManager: no timeline named '%s'", name.c_str());
        return;
    }
    start(id, tween);
}

void AnimationManager::runAnimationsForSequenceIdTweenDuration(int id, float tween) {
    if (id < 0 || id >= static_cast<int>(timelines_.size())) {
        log("AnimationManager: no timeline with id %d", id);
        return;
    }
    start(id, tween);
}

// Nodes stay as they are and no completion is reported. The driver sees the negative id and counts
// as done; a start before it leaves the root's list uses it again.
void AnimationManager::stopAnimations() {
    runningId_ = -1;
    running_.clear();
    ++runSerial_;
}

// --- reading and writing node properties ---------------------------------------------

static TimelineValue readProperty(Node* node, TimelineProperty p) {
    // Rotation and opacity travel in vec.x. A Frame track on a node that is not a Sprite leaves
    // the frame empty.
    TimelineValue v;
    switch (p) {
        case TimelineProperty::Position: v.vec = node->getPosition(); break;
        case TimelineProperty::Scale: v.vec = Vec2(node->getScaleX(), node->getScaleY()); break;
        case TimelineProperty::Rotation: v.vec.x = node->getRotation(); break;
        case TimelineProperty::Opacity: v.vec.x = node->getOpacity(); break;
        case TimelineProperty::Color: v.color = node->getColor(); break;
        case TimelineProperty::Visible: v.visible = node->isVisible(); break;
        case TimelineProperty::Frame:
            if (auto* s = dynamic_cast<Sprite*>(node)) v.frame = s->displayFrame();
            break;
    }
    return v;
}

static void writeProperty(Node* node, TimelineProperty p, const TimelineValue& v) {
    switch (p) {
        case TimelineProperty::Position: node->setPosition(v.vec); break;
        case TimelineProperty::Scale:
            node->setScaleX(v.vec.x);
            node->setScaleY(v.vec.y);
            break;
        case TimelineProperty::Rotation: node->setRotation(v.vec.x); break;
        case TimelineProperty::Opacity:
            // Adding 0.5 rounds to the nearest step, so 127.6 becomes 128. The clamp must precede
            // the cast, as converting an out-of-range float to uint8_t is undefined.
            node->setOpacity(static_cast<uint8_t>(std::clamp(v.vec.x + 0.5f, 0.f, 255.f)));
            break;
        case TimelineProperty::Color: node->setColor(v.color); break;
        case TimelineProperty::Visible: node->setVisible(v.visible); break;
        case TimelineProperty::Frame:
            if (auto* s = dynamic_cast<Sprite*>(node))
                if (v.frame) s->setDisplayFrame(static_cast<SpriteFrame*>(v.frame.get()));
            break;
    }
}

// Records how the nodes looked before any timeline wrote to them, so it must run ahead of the
// first write in start(). A pair of node and property is stored once: two timelines moving the
// same node share one Position entry.
void AnimationManager::captureBaseValues() {
    if (baseCaptured_) return;
    baseCaptured_ = true;
    for (const auto& tl : timelines_) {
        for (const auto& tr : tl.tracks) {
            bool seen = std::any_of(base_.begin(), base_.end(), [&](const TimelineTrack& b) {
                return b.node == tr.node && b.property == tr.property;
            });
            if (seen) continue;
            TimelineTrack b;
            b.node = tr.node;
            b.retainedNode = tr.retainedNode;
            b.property = tr.property;
            TimelineKey k;
            k.value = readProperty(tr.node, tr.property);
            b.keys.push_back(k);
            base_.push_back(std::move(b));
        }
    }
}

// Undoes what an earlier timeline left behind. If one fades a node from 255 to 0 and the next just
// moves it, the opacity goes back to 255 here, at once even when a tween follows.
void AnimationManager::restoreUnanimated(const Timeline& tl) {
    for (const auto& b : base_) {
        bool animated = std::any_of(tl.tracks.begin(), tl.tracks.end(), [&](const TimelineTrack& t) {
            return t.node == b.node && t.property == b.property;
        });
        if (!animated) writeProperty(b.node, b.property, b.keys.front().value);
    }
}

void AnimationManager::applyAt(const Timeline& tl, float t) {
    for (const auto& tr : tl.tracks) writeProperty(tr.node, tr.property, sampleTrack(tr, t));
}

void AnimationManager::applyTween(const Timeline& tl, float k) {
    // tweenFrom_ was filled in track order, including tracks without keys, so one index fits both
    // lists.
    for (size_t i = 0; i < tl.tracks.size() && i < tweenFrom_.size(); ++i) {
        const auto& tr = tl.tracks[i];
        if (tr.keys.empty()) continue;
        writeProperty(tr.node, tr.property, lerpTimelineValue(tweenFrom_[i], tr.keys.front().value, k));
    }
}

// --- running -------------------------------------------------------------------------

bool AnimationManager::driverLive() const {
    Node* root = root_.get();
    // driver_ alone is not enough: the root's actions may have been stopped while something else
    // still holds the driver.
    return driver_ && root && root->getActionByTag(kDriverTag) == driver_;
}

bool AnimationManager::orphaned() const {
    // While busy we hold one reference ourselves; if it is the only one left, the root
    // (which owned us) has let go of us, and may be gone.
    return getReferenceCount() <= 1;
}

// Needs a live root, which start() has checked. A driver still on the root is kept, since a second
// one would advance the clock twice a frame.
void AnimationManager::ensureDriver() {
    if (driverLive()) return;
    if (driver_) driver_->manager_ = nullptr;   // a stopped driver: never step us again
    driver_ = new TimelineDriver(this);
    root_.get()->runAction(driver_);
    driver_->release();                          // the action manager holds it now
}

// Expects a valid id; its callers check the range. Events at time 0 do not fire here but in the
// first update() that reaches the timeline, because the cursors start at 0 and the time test
// includes equality.
void AnimationManager::start(int id, float tween) {
    if (!liveRoot()) {
        if (!root_.expired()) log("AnimationManager: timeline '%s' has no root node", timelines_[id].name.c_str());
        return;
    }
    captureBaseValues();
    const Timeline& tl = timelines_[id];
    ++runSerial_;
    runningId_ = id;
    running_ = tl.name;
    elapsed_ = 0;
    nextCallback_ = nextSound_ = 0;
    tween_ = tween > 0 ? tween : 0;
    tweenElapsed_ = 0;
    restoreUnanimated(tl);
    if (tween_ > 0) {
        tweenFrom_.clear();
        // Read before the switches below are written, so the blend starts from what was on screen.
        for (const auto& tr : tl.tracks) tweenFrom_.push_back(readProperty(tr.node, tr.property));
        // Switches cannot be tweened: they take their first value at once.
        for (const auto& tr : tl.tracks)
            if ((tr.property == TimelineProperty::Visible || tr.property == TimelineProperty::Frame) &&
                !tr.keys.empty())
                writeProperty(tr.node, tr.property, tr.keys.front().value);
    } else {
        applyAt(tl, 0);
    }
    ensureDriver();
}

void AnimationManager::update(float dt) {
    if (runningId_ < 0 || !liveRoot()) return;
    // Keeps this object alive through user callbacks and makes orphaned() meaningful: one owner
    // plus this guard is 2, and a count of 1 means the owner let go.
    RefPtr<AnimationManager> guard(this);
    const Timeline& tl = timelines_[runningId_];
    if (tween_ > 0) {
        tweenElapsed_ += dt;
        float k = std::min(1.f, tweenElapsed_ / tween_);
        applyTween(tl, k);
        // The timeline's own clock stands still during the blend, so no event fires yet.
        if (k < 1) return;
        // Time left over from the blend goes to the timeline: with a tween of 0.2, 0.15 elapsed
        // and a frame of 0.1, the timeline advances by 0.05.
        dt = tweenElapsed_ - tween_;
        tween_ = 0;
    }
    elapsed_ += dt;
    // A long frame may overshoot; sampling stops at the length so that the last state is shown
    // exactly.
    float t = std::min(elapsed_, tl.length);
    applyAt(tl, t);
    unsigned serial = runSerial_;
    fireEvents(tl, t);
    if (serial != runSerial_ || orphaned() || !root_.get()) return;
    if (elapsed_ >= tl.length) complete();
}

// Both lists must be sorted by time, since a loop stops at the first later event. A frame going
// from 0.1 to 0.6 plays sounds at 0.2 and 0.5 together, and due sounds go before due callbacks.
void AnimationManager::fireEvents(const Timeline& tl, float upTo) {
    unsigned serial = runSerial_;
    while (nextSound_ < tl.sounds.size() && tl.sounds[nextSound_].time <= upTo) {
        const std::string& file = tl.sounds[nextSound_++].file;
        Audio::getInstance()->playEffect(file);
    }
    while (nextCallback_ < tl.callbacks.size() && tl.callbacks[nextCallback_].time <= upTo) {
        // The cursor moves before the call, because a handler that starts a timeline resets it to
        // 0 and a later increment would skip that timeline's first callback.
        const TimelineCallback& cb = tl.callbacks[nextCallback_++];
        auto it = handlers_.find(cb.selector);
        // Calling a copy lets the handler replace its own entry while it runs.
        CallbackHandler h = it != handlers_.end() ? it->second : cb.handler;
        if (!h) continue;
        h(root_.get());
        // The handler may have started another timeline, stopped this one, let the
        // manager go or destroyed the root; then this pass is over.
        if (serial != runSerial_ || orphaned() || !root_.get()) return;
    }
}

// Nothing counts as running before user code is called, so a callback may start a timeline of its
// own. The delegate goes first, then the callback, then the chain; if either of the first two
// starts or stops a timeline, the rest is dropped.
void AnimationManager::complete() {
    const Timeline& tl = timelines_[runningId_];
    std::string name = tl.name;
    std::string chained = tl.chainedName;
    lastCompleted_ = name;
    runningId_ = -1;
    running_.clear();
    // The copy is taken after the increment, so just changes made by the callbacks count.
    unsigned serial = ++runSerial_;
    if (delegate_) {
        delegate_->completedAnimationSequenceNamed(name);
        if (serial != runSerial_ || orphaned()) return;
    }
    if (completed_) {
        auto callback = completed_;   // the callback may replace itself
        callback();
        if (serial != runSerial_ || orphaned()) return;
    }
    // The chained timeline starts from 0 without a tween, and time past the end is not carried
    // over. A timeline that names itself here loops.
    if (!chained.empty()) runAnimationsForSequenceNamed(chained);
}

}  // namespace engine

#pragma once
// The timelines of one scene file. The reader sets it as the file root's user object.
// It holds the root weakly (the root owns it) and the other animated nodes strongly, so
// detaching it from the root never leaves a cycle. Running a timeline starts a driver
// action on the root: the timeline advances while the root is running, and stopping the
// root's actions stops the timeline without completing it.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "engine/base/Ref.h"
#include "engine/sceneio/AnimationManagerDelegate.h"
#include "engine/scene/WeakNodeRef.h"
#include "engine/sceneio/Timeline.h"

namespace engine {
class Node;

class AnimationManager : public Ref {
public:
    static AnimationManager* create();
    ~AnimationManager() override;

    // --- content (the reader fills it) ---------------------------------------------
    void setRootNode(Node* root);        // weak: nullptr once the root is destroyed
    Node* getRootNode() const { return root_.get(); }
    void addTimeline(Timeline timeline);
    void setAutoPlaySequenceId(int id) { autoPlayId_ = id; }
    int getAutoPlaySequenceId() const { return autoPlayId_; }    // -1 when none
    std::vector<std::string> getSequenceNames() const;
    bool hasSequenceNamed(const std::string& name) const;
    int getSequenceId(const std::string& name) const;             // -1 when unknown
    float getSequenceDuration(const std::string& name) const;     // 0 when unknown
    const Timeline* getTimeline(const std::string& name) const;

    // --- playing -------------------------------------------------------------------
    // Starts the timeline from its beginning (restarting it if it runs); an unknown name
    // is logged and changes nothing.
    void runAnimationsForSequenceNamed(const std::string& name);
    // The same, first moving every animated property from where it is to the timeline's
    // first key over tween seconds.
    void runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween);
    void runAnimationsForSequenceIdTweenDuration(int id, float tween);
    void stopAnimations();   // halts the running timeline; it does not count as completed
    const std::string& getRunningSequenceName() const;   // "" when none
    const std::string& getLastCompletedSequenceName() const { return lastCompleted_; }
    float getRunningTime() const { return elapsed_; }

    // --- completion and callbacks --------------------------------------------------
    // Called after the delegate each time a timeline completes (chained ones included).
    void setAnimationCompletedCallback(std::function<void()> callback);
    void setDelegate(AnimationManagerDelegate* delegate) { delegate_ = delegate; }  // not owned
    AnimationManagerDelegate* getDelegate() const { return delegate_; }
    // Handler for the callback keyframes naming this selector; it takes precedence over
    // the one resolved at load.
    void setCallFuncHandler(const std::string& selector, CallbackHandler handler);

    // Advances the running timeline; its driver action calls this every frame. Tools and
    // tests may call it directly.
    void update(float dt);

    // Reserved tag of the driver action on the root.
    static constexpr int kDriverTag = 0x7a11ee;

private:
    friend class TimelineDriver;
    AnimationManager() = default;
    void start(int id, float tween);
    void applyAt(const Timeline& tl, float t);
    void applyTween(const Timeline& tl, float k);
    void restoreUnanimated(const Timeline& tl);
    void fireEvents(const Timeline& tl, float upTo);
    void complete();
    void ensureDriver();
    void detachDriver();
    void captureBaseValues();

    Node* liveRoot() const;             // nullptr when unset or destroyed (logged once)

    WeakNodeRef root_;
    mutable bool rootGoneLogged_ = false;
    std::vector<Timeline> timelines_;
    int autoPlayId_ = -1;
    mutable int runningId_ = -1;    // mutable: a query notices a driver that was stopped
    mutable std::string running_;
    std::string lastCompleted_;
    float elapsed_ = 0;
    float tween_ = 0, tweenElapsed_ = 0;
    std::vector<TimelineValue> tweenFrom_;      // per track of the running timeline
    size_t nextCallback_ = 0, nextSound_ = 0;
    std::function<void()> completed_;
    AnimationManagerDelegate* delegate_ = nullptr;
    std::map<std::string, CallbackHandler> handlers_;
    class TimelineDriver* driver_ = nullptr;
    std::vector<TimelineTrack> base_;   // one key each: the load-time value of a property
    bool baseCaptured_ = false;
    unsigned runSerial_ = 0;            // bumped by every start and stop
    bool driverLive() const;
    bool orphaned() const;              // the root let go of us while we were busy
};

}  // namespace engine

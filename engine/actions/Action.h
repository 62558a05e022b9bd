#pragma once
// The base of everything a node can run over time. The action manager starts an action on
// its target, steps it once per frame with the frame's dt and drops it once isDone().
#include "engine/base/Ref.h"

namespace engine {
class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);   // called by the manager before the first step
    virtual void stop();                          // called once when the action has finished
    virtual void step(float dt);                  // dt in seconds
    virtual void update(float t);                 // t in [0, 1]; 1 means finished
    virtual bool isDone() const;

    // A fresh, unstarted copy (autoreleased), or nullptr for actions that cannot be copied.
    virtual Action* clone() const;

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;           // not retained: the manager keeps the target alive
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

}  // namespace engine

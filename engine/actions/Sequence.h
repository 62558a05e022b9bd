#pragma once
// Runs actions one after another. Time is split exactly: the part of a frame that finishes
// one action goes on into the next, and an instant action between two timed ones fires in
// the frame where the first one ends.
#include <vector>
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionList.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c) or Sequence::create(a, b, c, nullptr).
    template <typename... A>
    static Sequence* create(A... actions) { return createWithActions(ActionList::of(actions...)); }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

    size_t getActionCount() const { return actions_.size(); }

protected:
    Sequence() = default;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;      // start time of each action within the sequence
    size_t next_ = 0;                 // first action that has not finished
    bool currentStarted_ = false;     // actions_[next_] has been started
};

}  // namespace engine

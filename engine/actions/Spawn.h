#pragma once
// Runs actions at the same time; it lasts as long as the longest one. Each finishes at its
// own duration.
#include <vector>
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionList.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    template <typename... A>
    static Spawn* create(A... actions) { return createWithActions(ActionList::of(actions...)); }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    Spawn() = default;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine

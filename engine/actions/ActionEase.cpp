// The base ease, the rate base and every curve action: each curve is a create / clone /
// ease triple over one Tween.h function, so they are defined together here.
#include "engine/actions/ActionEase.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialInOut.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseRateAction.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/ActionCreate.h"
#include "engine/actions/Tween.h"
#include "engine/base/Log.h"

namespace engine {

// Takes its duration from the inner action once, here, so both cover the same time but a later
// change to the inner duration is not picked up. A null action makes this return false, and
// finishCreate() then deletes the half-built ease and returns nullptr from create().
bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: no action to ease");
        return false;
    }
    inner_ = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

// Both get the same target: the wrapper to keep time, the inner action to capture its start state
// before the first update().
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The inner action is driven through update() alone and never stepped, so its own elapsed time
// stays at 0 and only the wrapper's clock counts. The eased value is not clamped here: a curve
// that leaves [0, 1] on the way passes that straight on to the inner action.
void ActionEase::update(float t) { inner_->update(ease(t)); }

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    // Stored before the null check in the base, which is harmless because a failed init discards
    // the whole object.
    rate_ = rate;
    return ActionEase::initWithAction(action);
}

// Defines the members of a curve with a rate. clone() and reverse() first ask the inner action for
// its copy and return nullptr when it has none; testing that here avoids the log line that
// create() would write for a null action. Reverse names the class for the way back, because a
// curve that starts slowly has to end slowly when played backwards. The rate is carried over
// unchanged.
#define ENGINE_DEFINE_EASE_RATE(Name, Curve, Reverse)                              \
    Name* Name::create(ActionInterval* action, float rate) {                       \
        auto* a = new Name();                                                      \
        return finishCreate(a, a->initWithAction(action, rate));                  \
    }                                                                              \
    Name* Name::clone() const {                                                    \
        ActionInterval* c = inner_->clone();                                       \
        return c ? create(c, rate_) : nullptr;                                     \
    }                                                                              \
    ActionInterval* Name::reverse() const {                                        \
        ActionInterval* r = inner_->reverse();                                     \
        return r ? Reverse::create(r, rate_) : nullptr;                            \
    }                                                                              \
    float Name::ease(float t) const { return Curve(t, rate_); }

// Expr is pasted into the body of ease(), so it must be an expression that uses the parameter name
// t. Unlike the macro above, this one defines no reverse().
#define ENGINE_DEFINE_EASE(Name, Expr)                                             \
    Name* Name::create(ActionInterval* action) {                                   \
        auto* a = new Name();                                                      \
        return finishCreate(a, a->initWithAction(action));                         \
    }                                                                              \
    Name* Name::clone() const {                                                    \
        ActionInterval* c = inner_->clone();                                       \
        return c ? create(c) : nullptr;                                            \
    }                                                                              \
    float Name::ease(float t) const { return Expr; }

// EaseIn and EaseOut name each other as reverse, while EaseInOut names itself. Reversing an EaseIn
// of rate 2 therefore gives an EaseOut of rate 2 around the reversed inner action.
ENGINE_DEFINE_EASE_RATE(EaseIn, tween::easeIn, EaseOut)
ENGINE_DEFINE_EASE_RATE(EaseOut, tween::easeOut, EaseIn)
ENGINE_DEFINE_EASE_RATE(EaseInOut, tween::easeInOut, EaseInOut)
ENGINE_DEFINE_EASE(EaseSineIn, tween::sineEaseIn(t))
ENGINE_DEFINE_EASE(EaseSineOut, tween::sineEaseOut(t))
ENGINE_DEFINE_EASE(EaseSineInOut, tween::sineEaseInOut(t))
ENGINE_DEFINE_EASE(EaseExponentialIn, tween::expoEaseIn(t))
ENGINE_DEFINE_EASE(EaseExponentialOut, tween::expoEaseOut(t))
ENGINE_DEFINE_EASE(EaseExponentialInOut, tween::expoEaseInOut(t))
ENGINE_DEFINE_EASE(EaseBackOut, tween::backEaseOut(t))
ENGINE_DEFINE_EASE(EaseBounceOut, tween::bounceEaseOut(t))

#undef ENGINE_DEFINE_EASE_RATE
#undef ENGINE_DEFINE_EASE

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    // Written out by hand because create() takes a period, which neither macro handles.
    auto* a = new EaseElasticOut();
    a->period_ = period;
    return finishCreate(a, a->initWithAction(action));
}

EaseElasticOut* EaseElasticOut::clone() const {
    ActionInterval* c = inner_->clone();
    // Passes the period on, so the copy follows the same curve as this one.
    return c ? create(c, period_) : nullptr;
}

float EaseElasticOut::ease(float t) const { return tween::elasticEaseOut(t, period_); }

}  // namespace engine

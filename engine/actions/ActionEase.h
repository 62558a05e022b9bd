#pragma once
// Wraps an interval action and feeds it eased time. Each subclass is one curve of Tween.h.
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    ActionEase() = default;
    virtual float ease(float t) const = 0;
    RefPtr<ActionInterval> inner_;
};

// Easing with a rate (a power of t).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    EaseRateAction() = default;
    float rate_ = 2;
};

#define ENGINE_DECLARE_EASE_RATE(Name)                              \
    class Name : public EaseRateAction {                            \
    public:                                                         \
        static Name* create(ActionInterval* action, float rate);    \
        Name* clone() const override;                               \
        ActionInterval* reverse() const override;                   \
    protected:                                                      \
        Name() = default;                                           \
        float ease(float t) const override;                         \
    };

#define ENGINE_DECLARE_EASE(Name)                                   \
    class Name : public ActionEase {                                \
    public:                                                         \
        static Name* create(ActionInterval* action);                \
        Name* clone() const override;                               \
    protected:                                                      \
        Name() = default;                                           \
        float ease(float t) const override;                         \
    };

ENGINE_DECLARE_EASE_RATE(EaseIn)
ENGINE_DECLARE_EASE_RATE(EaseOut)
ENGINE_DECLARE_EASE_RATE(EaseInOut)
ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBounceOut)

// Springs past the end and settles; period in the same units as t (0.3 is a good default).
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;

protected:
    EaseElasticOut() = default;
    float ease(float t) const override;
    float period_ = 0.3f;
};

#undef ENGINE_DECLARE_EASE_RATE
#undef ENGINE_DECLARE_EASE

}  // namespace engine

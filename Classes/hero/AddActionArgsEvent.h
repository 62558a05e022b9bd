/*
 * Carries an action name and a number of seconds in one reference-counted object. The constructor
 * is private, so create() is the way to get one with both fields filled.
 */
#pragma once
// Payload of "EventAddActionArgs": lengthen one action's phase by arg_ seconds.
#include <string>
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"

class AddActionArgsEvent : public engine::Ref {
public:
    static AddActionArgsEvent* create(const std::string& actionName, float arg) {
        AddActionArgsEvent* e = new AddActionArgsEvent();
        e->actionName_ = engine::String::create(actionName);
        e->arg_ = arg;
        e->autorelease();
        return e;
    }
    // The pointer is borrowed from the event, so it must not outlive it.
    const engine::String* getActionName() const { return actionName_.get(); }
    float getArg() const { return arg_; }

    engine::RefPtr<engine::String> actionName_;
    float arg_ = 0;

private:
    AddActionArgsEvent() = default;
};

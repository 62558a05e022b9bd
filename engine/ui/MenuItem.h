#pragma once
// A button of a Menu: highlights while pressed (selected / unselected) and calls its
// handler with itself when activated. The selector name is what scripts and scene-graph
// dumps know the button by ("onStartPressed").
#include <functional>
#include <string>
#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Handler = std::function<void(Ref* sender)>;

    static MenuItem* create(Handler handler = {});
    bool initWithCallback(Handler handler);
    const char* getClassName() const override { return "MenuItem"; }
    std::string getDumpText() const override { return selectorName_; }

    void setCallback(Handler handler) { handler_ = std::move(handler); }
    bool hasCallback() const { return static_cast<bool>(handler_); }
    void setSelectorName(const std::string& name) { selectorName_ = name; }
    const std::string& getSelectorName() const { return selectorName_; }

    virtual void activate();      // calls the handler when enabled; safe if it removes us
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The button the keyboard focus starts on when its screen or dialog opens.
    void setFocusDefault(bool isDefault) { focusDefault_ = isDefault; }
    bool isFocusDefault() const { return focusDefault_; }

    Rect rect() const;            // the touch area, in the parent's space

protected:
    MenuItem() = default;

private:
    Handler handler_;
    std::string selectorName_;
    bool selected_ = false;
    bool enabled_ = true;
    bool focusDefault_ = false;
};

}  // namespace engine

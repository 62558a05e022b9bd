#pragma once
// A menu item showing a label; it grows a little while pressed and greys when disabled.
#include <string>
#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Handler handler = {});   // any LabelProtocol node
    bool initWithLabel(Node* label, Handler handler);
    const char* getClassName() const override { return "MenuItemLabel"; }

    void setString(const std::string& text);
    Node* getLabel() const { return label_; }
    void setLabel(Node* label);
    void setDisabledColor(const Color3B& c) { disabledColor_ = c; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;

private:
    Node* label_ = nullptr;     // child
    Color3B labelColor_;
    Color3B disabledColor_{126, 126, 126};
    float baseScale_ = 1;
};

}  // namespace engine

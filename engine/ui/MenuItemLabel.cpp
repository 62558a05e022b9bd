/*
 * Wraps a label node as a menu item, keeping the item's size equal to the label's and showing its
 * state through scale and colour. The label is a child, and label_ is a plain pointer to it.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/ui/LabelProtocol.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, Handler handler) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, std::move(handler))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, Handler handler) {
    if (!label || !initWithCallback(std::move(handler))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label_) return;
    label_->setAnchorPoint(Vec2(0, 0));
    label_->setPosition(Vec2(0, 0));
    // Remembered so that setEnabled() can restore it after the disabled colour.
    labelColor_ = label_->getColor();
    addChild(label_);
    setContentSize(label_->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* p = dynamic_cast<LabelProtocol*>(label_)) p->setString(text);
    // A new text changes the label's size, and the touch area has to follow.
    if (label_) setContentSize(label_->getContentSize());
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    // Saved only on the first press, so a repeated call stays at 1.2 times the scale and does not
    // grow to 1.44.
    if (!isSelected()) baseScale_ = getScale();
    MenuItem::selected();
    setScale(baseScale_ * 1.2f);
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    if (isSelected()) setScale(baseScale_);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Compared before the base class stores the new value, so the colour changes only on a real
    // switch.
    if (isEnabled() != enabled && label_) label_->setColor(enabled ? labelColor_ : disabledColor_);
    MenuItem::setEnabled(enabled);
}

}  // namespace engine

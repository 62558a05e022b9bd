/*
 * Routes a single touch to the menu's items and can line those items up around the menu's origin.
 * A touch is claimed in onTouchBegan() only if it lands on an item; tracking_ then stays set until
 * the touch ends or is cancelled, and selectedItem_ follows the highlighted item. All hit tests go
 * through itemForTouch().
 */
#include "engine/ui/Menu.h"

#include <algorithm>
#include "engine/scene/Director.h"

namespace engine {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithItems({item}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithItems(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    // Menus sit above ordinary layers and keep the touches they take.
    setTouchPriority(kDefaultHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // A menu covers the design area, so items can be placed in percentages of it.
    setContentSize(Director::getInstance()->getWinSize());
    int z = 0;
    // Null entries are skipped. Rising z values put later items above earlier ones.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::alignItemsVertically(float padding) {
    // Starting at minus one padding cancels the extra one the loop adds. Heights 40 and 20 with
    // padding 5 total 65, which puts the centres at 12.5 and -22.5.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getChildren()) {
        float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

MenuItem* Menu::itemForTouch(const Vec2& worldPoint) const {
    // An item's rect() is in its parent's space, so the point is brought into the menu's space
    // first.
    Vec2 local = convertToNodeSpace(worldPoint);
    const auto& children = getChildren();
    // Topmost first: the last drawn item wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

static bool shownOnScreen(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked, and a hidden ancestor disables the menu as
    // well.
    if (!enabled_ || tracking_ || !shownOnScreen(this)) return false;
    MenuItem* item = itemForTouch(touch->getLocation());
    if (!item) return false;
    selectedItem_ = item;
    item->selected();
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    MenuItem* item = itemForTouch(touch->getLocation());
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    // Null when the finger is between items. Sliding onto another item selects that one, and it
    // can then fire.
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    // Re-check where the finger left: a touch that ends outside every item fires nothing.
    MenuItem* under = itemForTouch(touch->getLocation());
    // The state is cleared and the item held locally before activate(), because the handler may
    // remove the item or this menu. No member may be used after that call.
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_.reset();
    if (!item) return;
    item->unselected();
    if (under == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    (void)touch;
    if (!tracking_) return;
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
}

void Menu::onExit() {
    // Leaving the scene mid-touch drops the highlight, so the item does not come back pressed.
    if (tracking_) onTouchCancelled(nullptr);
    Layer::onExit();
}

}  // namespace engine

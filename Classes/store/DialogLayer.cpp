#include "store/DialogLayer.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

using namespace engine;

bool DialogLayer::init() {
    const Size win = Director::getInstance()->getWinSize();
    if (!ColorLayer::initWithColor(Color4B(0, 0, 0, kBackdropOpacity), win.width, win.height)) {
        return false;
    }
    // Opacity cascades down the tree: keep the node opaque and the backdrop's alpha apart.
    backdropOpacity_ = getOpacity();
    opacity_ = 255;
    onInitDialog();
    setTouchPriority(kDialogTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    setModal(true);
    return true;
}

void DialogLayer::keyBackClicked() {
    MenuItem* button = getBackButton();
    if (!button || !button->hasCallback()) return;
    RefPtr<MenuItem> keep(button);   // pressing it removes the dialog and maybe its owner
    button->activate();
}

void DialogLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    ColorLayer::draw(renderer, nodeToWorld, static_cast<uint8_t>(opacity * backdropOpacity_ / 255));
}

float DialogLayer::ancestorsScale() const {
    float scale = 1;
    for (const Node* p = getParent(); p; p = p->getParent()) scale *= p->getScale();
    return scale;
}

void DialogLayer::onEnter() {
    // A dialog is adapted to the screen when loaded, and its owner's layer usually is too:
    // undo the owner's share so the dialog is not shrunk twice.
    if (adaptedScale_ < 0) adaptedScale_ = getScale();
    const float above = ancestorsScale();
    setScale(above > 0 ? adaptedScale_ / above : adaptedScale_);
    ColorLayer::onEnter();
}

void DialogLayer::refitToOwner() {
    adaptedScale_ = getScale();
    if (!getParent()) return;   // not shown yet: onEnter does it
    const float above = ancestorsScale();
    setScale(above > 0 ? adaptedScale_ / above : adaptedScale_);
}

void DialogLayer::pushMenu(Menu* menu, MenuItem* item) {
    if (!menu || !item) {
        logError("DialogLayer::pushMenu: no %s given, nothing registered", menu ? "item" : "menu");
        return;
    }
    menus_.emplace(menu, false);
    item->setCallback([this](Ref* sender) { buttonCallback(sender); });
}

void DialogLayer::pushMenu(Menu* menu, MenuItem* item, int tag) {
    pushMenu(menu, item);
    if (item) item->setTag(tag);
}

void DialogLayer::setCallbackFunc(Ref* target, SEL_CallFuncN handler) {
    callbackTarget_ = target;
    callbackFunc_ = handler;
}

void DialogLayer::buttonCallback(Ref* sender) {
    // The owner's handler and our own removal may drop the last reference to us while a
    // touch is still being delivered: keep us alive until the frame ends.
    retain();
    autorelease();
    if (callbackTarget_ && callbackFunc_) {
        (callbackTarget_->*callbackFunc_)(dynamic_cast<Node*>(sender));
    }
    removeFromParent(true);
}

bool DialogLayer::hasCloseButton() const {
    for (const auto& entry : menus_) {
        for (Node* child : entry.first->getChildren()) {
            if (auto* item = dynamic_cast<MenuItem*>(child)) {
                if (item->hasCallback()) return true;
            }
        }
    }
    return false;
}

bool DialogLayer::onTouchBegan(Touch* touch) {
    // Without a button the dialog could never be closed: let touches through rather than
    // freezing the screen beneath it.
    if (!hasCloseButton()) return false;
    RefPtr<DialogLayer> keep(this);
    for (auto& entry : menus_) entry.second = entry.first->onTouchBegan(touch);
    return true;
}

template <typename Fn>
void DialogLayer::forClaimingMenus(Fn fn) {
    RefPtr<DialogLayer> keep(this);
    std::vector<RefPtr<Menu>> claiming;
    for (auto& entry : menus_) {
        if (entry.second) claiming.emplace_back(entry.first);
    }
    for (RefPtr<Menu>& menu : claiming) fn(menu.get());
}

void DialogLayer::onTouchMoved(Touch* touch) {
    forClaimingMenus([touch](Menu* menu) { menu->onTouchMoved(touch); });
}

void DialogLayer::onTouchEnded(Touch* touch) {
    forClaimingMenus([this, touch](Menu* menu) {
        auto it = menus_.find(menu);
        if (it != menus_.end()) it->second = false;
        menu->onTouchEnded(touch);
    });
}

void DialogLayer::onTouchCancelled(Touch* touch) {
    forClaimingMenus([this, touch](Menu* menu) {
        auto it = menus_.find(menu);
        if (it != menus_.end()) it->second = false;
        menu->onTouchCancelled(touch);
    });
}

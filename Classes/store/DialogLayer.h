#pragma once
// Base of the modal dialogs: a colour layer over a screen that claims every touch (priority
// -129, ahead of the menus at -128) and hands it only to the menus it registered. Any
// registered button calls the owner's handler with that button, then closes the dialog.
// The dialog is modal: while it is shown the back key and the keyboard focus are its own,
// and back presses its back button (cancel where there is one).
#include <map>

#include "engine/scene/ColorLayer.h"

namespace engine {
class Menu;
class MenuItem;
class Touch;
}

class DialogLayer : public engine::ColorLayer {
public:
    using SEL_CallFuncN = void (engine::Ref::*)(engine::Node*);
    static constexpr int kDialogTouchPriority = -129;
    static constexpr uint8_t kBackdropOpacity = 125;

    bool init() override;
    const char* getClassName() const override { return "DialogLayer"; }

    // Registers the menu once and makes buttonCallback the item's action.
    void pushMenu(engine::Menu* menu, engine::MenuItem* item);
    void pushMenu(engine::Menu* menu, engine::MenuItem* item, int tag);
    void setCallbackFunc(engine::Ref* target, SEL_CallFuncN handler);
    // Convenience for a handler of the owner's own class: setCallbackFunc(this, &Shop::onDone).
    template <typename T>
    void setCallbackFunc(T* target, void (T::*handler)(engine::Node*)) {
        setCallbackFunc(static_cast<engine::Ref*>(target), static_cast<SEL_CallFuncN>(handler));
    }
    void buttonCallback(engine::Ref* sender);
    // The button that back presses; none leaves the dialog open on back.
    virtual engine::MenuItem* getBackButton() const = 0;
    void keyBackClicked() override;

    // Whether some registered menu holds a button: a dialog without one could never close.
    bool hasCloseButton() const;
    size_t getMenuCount() const { return menus_.size(); }

    // The dialog's opacity is its backdrop's alone: its panel and buttons stay opaque.
    void setOpacity(uint8_t opacity) override {
        backdropOpacity_ = opacity;
        engine::Redraw::request();
    }
    uint8_t getBackdropOpacity() const { return backdropOpacity_; }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld,
              uint8_t opacity) override;
    void onEnter() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    DialogLayer() = default;
    virtual void onInitDialog() = 0;
    // After the layout was adapted again (a new screen size): the fresh adapted scale is
    // ours, less the owner's share, as when the dialog was first shown.
    void refitToOwner();

private:
    template <typename Fn>
    void forClaimingMenus(Fn fn);

    float ancestorsScale() const;

    uint8_t backdropOpacity_ = kBackdropOpacity;
    float adaptedScale_ = -1;                        // our scale before the first show
    SEL_CallFuncN callbackFunc_ = nullptr;
    engine::Ref* callbackTarget_ = nullptr;          // not owned
    std::map<engine::Menu*, bool> menus_;            // not owned: they are our descendants
};

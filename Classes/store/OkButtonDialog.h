#pragma once
// A dialog that only tells the player something: one ok button (tag 0) in its own menu,
// bound from the scene file as "okMenu" and "btnOk".
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "store/DialogLayer.h"
#include "layout/NodeAdaptatorListener.h"

class OkButtonDialog : public DialogLayer, public engine::MemberAssigner, public NodeAdaptatorListener {
public:
    static constexpr int kOkTag = 0;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onLayoutRefit(engine::Node* node) override { (void)node; refitToOwner(); }

    // Whether every button the file must provide is there, inside its menu.
    bool isComplete() const;

    engine::MenuItem* getBtnOk() const { return btnOk; }
    engine::MenuItem* getBackButton() const override { return btnOk; }   // its only way out

protected:
    OkButtonDialog() = default;
    void onInitDialog() override;

    // Two-phase creation shared by the concrete dialogs: T's constructor, init, autorelease.
    template <typename T>
    static T* createDialog() {
        T* dialog = new T();
        if (!dialog->init()) {
            delete dialog;
            return nullptr;
        }
        dialog->autorelease();
        return dialog;
    }

private:
    engine::RefPtr<engine::Menu> okMenu;
    engine::RefPtr<engine::MenuItem> btnOk;
};

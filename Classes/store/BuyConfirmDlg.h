#pragma once
// Asks the player to confirm a purchase: ok (tag 0) or cancel (tag 1).
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "store/DialogLayer.h"
#include "layout/NodeAdaptatorListener.h"

class BuyConfirmDlg : public DialogLayer, public engine::MemberAssigner, public NodeAdaptatorListener {
public:
    static constexpr int kOkTag = 0;
    static constexpr int kCancelTag = 1;

    static BuyConfirmDlg* create();
    const char* getClassName() const override { return "BuyConfirmDlg"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onLayoutRefit(engine::Node* node) override { (void)node; refitToOwner(); }

    // Whether every button the file must provide is there, inside its menu.
    bool isComplete() const;

    engine::MenuItem* getBtnOk() const { return btnOk; }
    engine::MenuItem* getBtnCancel() const { return btnCancel; }
    engine::MenuItem* getBackButton() const override { return btnCancel; }   // back cancels

protected:
    BuyConfirmDlg() = default;
    void onInitDialog() override;

private:
    engine::RefPtr<engine::Menu> okMenu;
    engine::RefPtr<engine::Menu> cancelMenu;
    engine::RefPtr<engine::MenuItem> btnOk;
    engine::RefPtr<engine::MenuItem> btnCancel;
};

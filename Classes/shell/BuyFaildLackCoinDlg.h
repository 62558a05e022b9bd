#pragma once
// Tells the player a purchase failed for lack of coins; one ok button (tag 0).
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "shell/DialogLayer.h"
#include "shell/NodeAdaptatorListener.h"

class BuyFaildLackCoinDlg : public DialogLayer, public engine::MemberAssigner, public NodeAdaptatorListener {
public:
    static constexpr int kOkTag = 0;

    static BuyFaildLackCoinDlg* create();
    const char* getClassName() const override { return "BuyFaildLackCoinDlg"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Whether every button the file must provide is there, inside its menu.
    bool isComplete() const;

    engine::MenuItem* getBtnOk() const { return btnOk; }

protected:
    BuyFaildLackCoinDlg() = default;
    void onInitDialog() override;

private:
    engine::RefPtr<engine::Menu> okMenu;
    engine::RefPtr<engine::MenuItem> btnOk;
};

#pragma once
// Tells the player a purchase succeeded; one ok button (tag 0).
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "shell/DialogLayer.h"
#include "shell/NodeAdaptatorListener.h"

class BuySuccDialog : public DialogLayer, public engine::MemberAssigner, public NodeAdaptatorListener {
public:
    static constexpr int kOkTag = 0;

    static BuySuccDialog* create();
    const char* getClassName() const override { return "BuySuccDialog"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Whether every button the file must provide is there, inside its menu.
    bool isComplete() const;

    engine::MenuItem* getBtnOk() const { return btnOk; }

protected:
    BuySuccDialog() = default;
    void onInitDialog() override;

private:
    engine::RefPtr<engine::Menu> okMenu;
    engine::RefPtr<engine::MenuItem> btnOk;
};

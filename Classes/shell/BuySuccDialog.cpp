#include "shell/BuySuccDialog.h"

#include "engine/base/Log.h"
#include "shell/DialogMembers.h"
#include "shell/LayoutAdaptator.h"

using namespace engine;

BuySuccDialog* BuySuccDialog::create() {
    BuySuccDialog* dialog = new BuySuccDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BuySuccDialog::onInitDialog() {
    setOpacity(0);
}

bool BuySuccDialog::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    return DialogMembers::bind(memberName, node, {{"okMenu", &okMenu}}, {{"btnOk", &btnOk}});
}

void BuySuccDialog::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    LayoutAdaptator::call_adapt(node);
    if (!okMenu) {
        log("menuOk is null");
        return;
    }
    pushMenu(okMenu, btnOk, kOkTag);
}

bool BuySuccDialog::isComplete() const {
    return DialogMembers::holds(okMenu, btnOk);
}

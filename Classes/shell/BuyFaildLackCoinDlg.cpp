#include "shell/BuyFaildLackCoinDlg.h"

#include "engine/base/Log.h"
#include "shell/DialogMembers.h"
#include "shell/LayoutAdaptator.h"

using namespace engine;

BuyFaildLackCoinDlg* BuyFaildLackCoinDlg::create() {
    BuyFaildLackCoinDlg* dialog = new BuyFaildLackCoinDlg();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BuyFaildLackCoinDlg::onInitDialog() {
    setOpacity(0);
}

bool BuyFaildLackCoinDlg::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    return DialogMembers::bind(memberName, node, {{"okMenu", &okMenu}}, {{"btnOk", &btnOk}});
}

void BuyFaildLackCoinDlg::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    LayoutAdaptator::call_adapt(node);
    if (!okMenu) {
        log("menuOk is null");
        return;
    }
    pushMenu(okMenu, btnOk, kOkTag);
}

bool BuyFaildLackCoinDlg::isComplete() const {
    return DialogMembers::holds(okMenu, btnOk);
}

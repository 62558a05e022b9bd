/*
 * Binds the prompt's two menus and buttons as the reader names them, then registers both buttons
 * with the dialog base, which hands the pressed one, told apart by its tag, to the owner and then
 * closes the dialog.
 */
#include "store/BuyConfirmDlg.h"

#include "engine/base/Log.h"
#include "store/DialogMembers.h"
#include "layout/LayoutAdaptator.h"

using namespace engine;

BuyConfirmDlg* BuyConfirmDlg::create() {
    BuyConfirmDlg* dialog = new BuyConfirmDlg();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void BuyConfirmDlg::onInitDialog() {
    // Only the backdrop turns transparent: the base keeps this value apart from the opacity that
    // cascades to the panel and buttons.
    setOpacity(0);
}

bool BuyConfirmDlg::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    return DialogMembers::bind(memberName, node, {{"okMenu", &okMenu}, {"cancelMenu", &cancelMenu}},
                               {{"btnOk", &btnOk}, {"btnCancel", &btnCancel}});
}

void BuyConfirmDlg::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    LayoutAdaptator::call_adapt(node);
    if (!cancelMenu) log("menuCancel is null");
    if (!okMenu) log("menuOk is null");
    if (okMenu) pushMenu(okMenu, btnOk, kOkTag);
    if (cancelMenu) pushMenu(cancelMenu, btnCancel, kCancelTag);
}

bool BuyConfirmDlg::isComplete() const {
    return DialogMembers::holds(okMenu, btnOk) && DialogMembers::holds(cancelMenu, btnCancel);
}

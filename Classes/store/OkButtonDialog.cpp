/*
 * Binds the ok menu and its button while the scene file is read, then fits each loaded node to the
 * layout and passes the pair to pushMenu under tag 0.
 */
#include "store/OkButtonDialog.h"

#include "engine/base/Log.h"
#include "store/DialogMembers.h"
#include "layout/LayoutAdaptator.h"

using namespace engine;

void OkButtonDialog::onInitDialog() {
    setOpacity(0);
}

bool OkButtonDialog::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    // Members meant for another target are declined, so a different assigner can take them.
    if (target != this) return false;
    return DialogMembers::bind(memberName, node, {{"okMenu", &okMenu}}, {{"btnOk", &btnOk}});
}

void OkButtonDialog::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    LayoutAdaptator::call_adapt(node);
    if (!okMenu) {
        log("menuOk is null");
        return;
    }
    pushMenu(okMenu, btnOk, kOkTag);
}

bool OkButtonDialog::isComplete() const {
    return DialogMembers::holds(okMenu, btnOk);
}

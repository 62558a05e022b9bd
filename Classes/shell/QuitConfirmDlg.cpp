/*
 * Takes the quit question from loading to display: onAssignMember binds the named menus and
 * buttons, onNodeLoaded gives each menu its button and tag, and place lays the dialog over its
 * owner. Members have to be bound before onNodeLoaded runs, because it reads them to decide which
 * menus to push.
 */
#include "shell/QuitConfirmDlg.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "layout/LayoutAdaptator.h"
#include "shell/QuitConfirmDlgLoader.h"
#include "store/DialogMembers.h"

using namespace engine;

QuitConfirmDlg* QuitConfirmDlg::create() {
    QuitConfirmDlg* dialog = new QuitConfirmDlg();
    // Until autorelease is called, this function alone owns the object, so a failed init is
    // answered with a plain delete.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void QuitConfirmDlg::onInitDialog() {
    setOpacity(0);   // the file's own backdrop dims the screen
}

QuitConfirmDlg* QuitConfirmDlg::load() { return QuitConfirmDlgLoader::load(); }

// Neither pointer is checked here; showOver calls this only with a dialog that loaded.
void QuitConfirmDlg::place(QuitConfirmDlg* dialog, Node* owner) {
    const Size win = Director::getInstance()->getWinSize();
    dialog->setName("quitConfirmDlg");   // what scripts and dumps know it by
    dialog->setPosition(Vec2(win.width / 2, win.height / 2));
    owner->addChild(dialog, kOwnerTopZ);
}

bool QuitConfirmDlg::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    return DialogMembers::bind(memberName, node, {{"okMenu", &okMenu}, {"cancelMenu", &cancelMenu}},
                               {{"btnOk", &btnOk}, {"btnCancel", &btnCancel}});
}

void QuitConfirmDlg::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)loader;
    LayoutAdaptator::call_adapt(node);
    // Each menu is tested on its own, so a missing one is logged and the other is still wired.
    if (!cancelMenu) logError("QuitConfirmDlg: cancelMenu is missing");
    if (!okMenu) logError("QuitConfirmDlg: okMenu is missing");
    if (okMenu) pushMenu(okMenu, btnOk, kOkTag);
    if (cancelMenu) pushMenu(cancelMenu, btnCancel, kCancelTag);
}

bool QuitConfirmDlg::isComplete() const {
    return DialogMembers::holds(okMenu, btnOk) && DialogMembers::holds(cancelMenu, btnCancel);
}

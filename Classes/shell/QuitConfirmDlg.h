#pragma once
// Asks "Quit?" before the game ends from the home or welcome screen: ok (tag 0) quits,
// cancel (tag 1) stays. Back on the dialog is a second "yes, quit", so pressing back twice
// leaves the game as it always did, with one look at what is about to happen.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "layout/NodeAdaptatorListener.h"
#include "store/DialogLayer.h"

class QuitConfirmDlg : public DialogLayer, public engine::MemberAssigner, public NodeAdaptatorListener {
public:
    static constexpr int kOkTag = 0;
    static constexpr int kCancelTag = 1;
    static constexpr int kOwnerTopZ = 1000;   // over everything the owner shows

    static QuitConfirmDlg* create();
    const char* getClassName() const override { return "QuitConfirmDlg"; }

    // Loads the dialog and lays it over the owner at the window's centre, with the owner's
    // handler; none when its file is missing or incomplete (logged).
    template <typename T>
    static QuitConfirmDlg* showOver(T* owner, void (T::*handler)(engine::Node*)) {
        QuitConfirmDlg* dialog = load();
        if (dialog) {
            dialog->setCallbackFunc(owner, handler);
            place(dialog, owner);
        }
        return dialog;
    }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool isComplete() const;
    engine::MenuItem* getBackButton() const override { return btnOk; }   // back again quits
    engine::MenuItem* getBtnCancel() const { return btnCancel; }

protected:
    QuitConfirmDlg() = default;
    void onInitDialog() override;

private:
    static QuitConfirmDlg* load();
    static void place(QuitConfirmDlg* dialog, engine::Node* owner);

    engine::RefPtr<engine::Menu> okMenu;
    engine::RefPtr<engine::Menu> cancelMenu;
    engine::RefPtr<engine::MenuItem> btnOk;
    engine::RefPtr<engine::MenuItem> btnCancel;
};

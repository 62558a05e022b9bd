// Modal dialogs: every touch goes to the dialog, its buttons fire exactly once and close
// it, the screen below never reacts, and dialogs whose files lack buttons are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "shell/AppShell.h"
#include "store/BuyConfirmDlg.h"
#include "store/BuyConfirmDlgLoader.h"
#include "store/BuyFaildLackCoinDlg.h"
#include "store/BuyFaildLackCoinDlgLoader.h"
#include "store/BuySuccDialog.h"
#include "store/BuySuccDialogLoader.h"
#include "support/CaseName.h"
#include "support/DesignScreen.h"

using namespace engine;

namespace {

// Dialogs are placed at this point and the button points are offsets from it: ok lies at (152,
// 300), cancel at (328, 300) and the single ok at (240, 300). Moving a button in a dialog's scene
// file means changing these too.
const Vec2 kCentre(240, 400);
const Vec2 kOkButton(240 - 88, 400 - 100);       // where the confirm dialog's ok sits
const Vec2 kCancelButton(240 + 88, 400 - 100);
const Vec2 kSingleOkButton(240, 400 - 100);      // the one-button dialogs
const Vec2 kBackdrop(240, 720);                  // on the dialog, away from its buttons

// The screen a dialog is shown over: it has buttons of its own under the dialog's.
class OwnerLayer : public Layer {
public:
    static OwnerLayer* create() { return createAutoreleased(new OwnerLayer(), &OwnerLayer::init); }
    bool init() override {
        if (!Layer::init()) return false;
        // One item lies under each point the tests tap, so a touch that leaks through the dialog
        // raises ownPresses. The items are 60 wide and centred on their points, 88 apart at the
        // nearest, so one tap can reach only one of them.
        for (Vec2 p : {kOkButton, kCancelButton, kSingleOkButton, kBackdrop}) {
            MenuItem* item = MenuItem::create([this](Ref*) { ++ownPresses; });
            item->setContentSize(Size(60, 60));
            item->setAnchorPoint(Vec2(0.5f, 0.5f));
            item->setPosition(p);
            Menu* menu = Menu::create();
            // An item's position is relative to its menu; with the menu at the origin, p is a
            // point of the layer.
            menu->setPosition(Vec2(0, 0));
            menu->addChild(item);
            addChild(menu);
        }
        setKeypadEnabled(true);   // a screen that reacts to back itself
        return true;
    }
    void keyBackClicked() override { ++backs; }
    // -99 stands for a null button, which keeps it apart from the real tags 0 and 1.
    void onDialogButton(Node* button) { pressedTags.push_back(button ? button->getTag() : -99); }
    void onDialogButtonRemovingMe(Node* button) {
        // Recorded before the removal, while this layer is still in its scene.
        onDialogButton(button);
        removeFromParent(true);   // takes the dialog (our child) with it
    }

    int ownPresses = 0;
    int backs = 0;
    std::vector<int> pressedTags;
};

class DialogTest : public ::testing::Test {
protected:
    // The screen and the resources are set up before the scene is made. The closing frame makes
    // the scene the running one, so that dialogs are added to a screen already shown.
    void SetUp() override {
        testsupport::useDesignScreen();
        Director* d = Director::getInstance();
        useResources(ZEPHYX_TEST_RESOURCES);
        Scene* scene = Scene::create();
        owner_ = OwnerLayer::create();
        scene->addChild(owner_);
        d->runWithScene(scene);
        frame();
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // FileUtils is a shared instance, so a later call redirects all following loads;
    // DialogBrokenFile uses this to swap in its broken scene files.
    static void useResources(const std::string& root) {
        FileUtils::getInstance()->setResourceRoot(root);
        FileUtils::getInstance()->setSearchPaths(AppShell::searchPathsFor("iphone"));
    }
    static void frame() { Director::getInstance()->drawScene(1.0f / 60); }
    // Both events are injected before a frame is drawn, so a press has to count even when it
    // begins and ends within one frame.
    static void tap(const Vec2& p) {
        Input::getInstance()->injectTouchBegan(p);
        Input::getInstance()->injectTouchEnded(p);
        frame();
    }
    // Places the dialog, sets the handler and shows it for one frame, returning the caller's own
    // dialog type. A null dialog fails the test and comes back as null, so callers still have to
    // check. They keep the result in a RefPtr, because a closing dialog leaves its parent and may
    // be destroyed before the test can look at it.
    template <typename T>
    T* show(T* dialog) {
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        dialog->setPosition(kCentre);
        dialog->setCallbackFunc(owner_.get(), &OwnerLayer::onDialogButton);
        owner_->addChild(dialog);
        frame();
        return dialog;
    }

    // Keeps the layer alive when a handler takes it out of its scene, so that its counters can
    // still be read.
    RefPtr<OwnerLayer> owner_;
};

TEST_F(DialogTest, ConfirmOkAndCancelReportTheirTagsAndClose) {
    const struct { Vec2 where; int tag; } cases[] = {{kOkButton, 0}, {kCancelButton, 1}};
    for (const auto& c : cases) {
        // Loaded anew for each case, since the press in the case before has closed the last one.
        RefPtr<BuyConfirmDlg> dialog = show(BuyConfirmDlgLoader::load());
        ASSERT_TRUE(dialog);
        // Only the tags are cleared. ownPresses keeps counting, so its check covers the earlier
        // cases as well.
        owner_->pressedTags.clear();
        tap(c.where);
        // Comparing the whole list also proves that the handler ran exactly once.
        EXPECT_EQ(owner_->pressedTags, std::vector<int>{c.tag});
        EXPECT_EQ(dialog->getParent(), nullptr) << "the dialog closes itself";
        EXPECT_EQ(owner_->ownPresses, 0) << "the screen below never sees the touch";
    }
}

TEST_F(DialogTest, OneButtonDialogsCloseWithTagZero) {
    // Held from the start: the frames of the first case drain the autorelease pool.
    const std::vector<RefPtr<DialogLayer>> dialogs = {BuyFaildLackCoinDlgLoader::load(),
                                                      BuySuccDialogLoader::load()};
    for (const RefPtr<DialogLayer>& loaded : dialogs) {
        RefPtr<DialogLayer> dialog = show(loaded.get());
        ASSERT_TRUE(dialog);
        owner_->pressedTags.clear();
        tap(kSingleOkButton);
        EXPECT_EQ(owner_->pressedTags, std::vector<int>{0});
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
    EXPECT_EQ(owner_->ownPresses, 0);
}

// Back on a dialog is its way out (cancel where there is one); the screen below never
// hears it while the dialog is shown, and hears it again once it is gone.
TEST_F(DialogTest, BackPressesTheDialogsOwnWayOutAndNothingBelow) {
    // Each dialog is paired with the tag that back must report: 1 for cancel, 0 where ok is the
    // only button.
    const std::vector<std::pair<RefPtr<DialogLayer>, int>> cases = {
        {BuyConfirmDlgLoader::load(), 1}, {BuyFaildLackCoinDlgLoader::load(), 0}, {BuySuccDialogLoader::load(), 0}};
    for (const auto& c : cases) {
        RefPtr<DialogLayer> dialog = show(c.first.get());
        ASSERT_TRUE(dialog);
        owner_->pressedTags.clear();
        Input::getInstance()->injectBackKey();
        frame();
        EXPECT_EQ(owner_->pressedTags, std::vector<int>{c.second});
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(owner_->backs, 0);
    }
    // The counterpart to the checks above: with all dialogs closed the same key reaches the owner,
    // so the zeros were the dialogs' doing and not a layer that is deaf to back.
    Input::getInstance()->injectBackKey();
    frame();
    EXPECT_EQ(owner_->backs, 1);
}

// The arrows reach the dialog's buttons only, never the screen's buttons beneath it.
TEST_F(DialogTest, TheKeyboardFocusStaysInsideTheDialog) {
    FocusNavigator* focus = FocusNavigator::getInstance();
    // The navigator is a shared instance, so focus left from elsewhere is cleared before it is
    // installed.
    focus->reset();
    Director::getInstance()->setFocusHandler(focus);
    RefPtr<BuyConfirmDlg> dialog = show(BuyConfirmDlgLoader::load());
    ASSERT_TRUE(dialog);
    // The owner has four items of its own in this scene, yet only the dialog's two may be offered,
    // ok first.
    const std::vector<FocusNavigator::Candidate> all = FocusNavigator::collect(Director::getInstance()->getRunningScene());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].item, dialog->getBtnOk());
    EXPECT_EQ(all[1].item, dialog->getBtnCancel());
    // More presses than there are buttons, so focus that could slip out to the owner's items would
    // have done so.
    for (int i = 0; i < 4; ++i) Input::getInstance()->injectNavigate(static_cast<int>(FocusDirection::Right));
    frame();
    EXPECT_EQ(focus->getFocused(Director::getInstance()->getRunningScene()), dialog->getBtnCancel());
    Input::getInstance()->injectActivate();
    frame();
    // Activating presses the focused button, here cancel, and so reports tag 1.
    EXPECT_EQ(owner_->pressedTags, std::vector<int>{1});
    EXPECT_EQ(owner_->ownPresses, 0);
    // The Director and the navigator outlive this test; a handler left installed would act in
    // later ones.
    Director::getInstance()->setFocusHandler(nullptr);
    focus->reset();
}

TEST_F(DialogTest, TouchesOutsideTheButtonsAreSwallowed) {
    RefPtr<BuyConfirmDlg> dialog = show(BuyConfirmDlgLoader::load());
    ASSERT_TRUE(dialog);
    // The owner has an item exactly here, so only the dialog's claim on the touch keeps ownPresses
    // at 0.
    tap(kBackdrop);
    EXPECT_TRUE(owner_->pressedTags.empty());
    EXPECT_EQ(owner_->ownPresses, 0);
    EXPECT_EQ(dialog->getParent(), owner_.get()) << "only a button closes the dialog";
}

TEST_F(DialogTest, DraggingOffAButtonDoesNotPressIt) {
    RefPtr<BuyConfirmDlg> dialog = show(BuyConfirmDlgLoader::load());
    ASSERT_TRUE(dialog);
    Input::getInstance()->injectTouchBegan(kOkButton);
    Input::getInstance()->injectTouchMoved(kBackdrop);
    // The release is what decides: it falls far from ok, so neither ok nor the owner's item under
    // this point may fire.
    Input::getInstance()->injectTouchEnded(kBackdrop);
    frame();
    EXPECT_TRUE(owner_->pressedTags.empty());
    EXPECT_EQ(dialog->getParent(), owner_.get());
    tap(kOkButton);   // and the dialog still works afterwards
    EXPECT_EQ(owner_->pressedTags, std::vector<int>{0});
}

TEST_F(DialogTest, WithoutHandlerAButtonStillCloses) {
    // show() is not used here because it would set a handler. The press then has nobody to report
    // to and must still take the dialog off the screen.
    RefPtr<BuySuccDialog> dialog = BuySuccDialogLoader::load();
    ASSERT_TRUE(dialog);
    dialog->setPosition(kCentre);
    owner_->addChild(dialog);
    frame();
    tap(kSingleOkButton);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(DialogTest, HandlerThatRemovesTheOwnerIsSafe) {
    // A plain pointer on purpose: once shown, the dialog is held by its parent alone, so the
    // handler's removal happens while the dialog is still busy with its own button. It must not be
    // used after the tap, as it may be gone.
    BuyConfirmDlg* dialog = BuyConfirmDlgLoader::load();
    ASSERT_NE(dialog, nullptr);
    dialog->setPosition(kCentre);
    dialog->setCallbackFunc(owner_.get(), &OwnerLayer::onDialogButtonRemovingMe);
    owner_->addChild(dialog);
    frame();
    tap(kOkButton);
    frame();
    // The tag was reported once, and the removal did not lead to a second call.
    EXPECT_EQ(owner_->pressedTags, std::vector<int>{0});
    EXPECT_EQ(owner_->getParent(), nullptr);
}

TEST_F(DialogTest, AnAdaptedOwnerDoesNotShrinkTheDialogTwice) {
    owner_->setScale(0.75f);   // the owner's screen was adapted to a wider screen
    RefPtr<BuyConfirmDlg> dialog = show(BuyConfirmDlgLoader::load());
    ASSERT_TRUE(dialog);
    // At an owner scale of 0.75 the dialog takes 1 / 0.75 = 1.333, and the product is full size
    // again.
    EXPECT_FLOAT_EQ(dialog->getScale() * owner_->getScale(), 1.0f);
    // shown again (its screen covered and uncovered): still not compounded
    dialog->onExit();
    // Entering again must work from the original scale. Correcting the corrected one would give
    // 1.333 / 0.75 = 1.778, a product of 1.333.
    dialog->onEnter();
    EXPECT_FLOAT_EQ(dialog->getScale() * owner_->getScale(), 1.0f);
    // The button must also be found at its usual screen point, so the position is checked along
    // with the size.
    tap(kOkButton);
    EXPECT_EQ(owner_->pressedTags, std::vector<int>{0});
}

TEST_F(DialogTest, RegisteringAMenuTwiceKeepsOneEntry) {
    RefPtr<BuySuccDialog> dialog = BuySuccDialog::create();
    ASSERT_TRUE(dialog);
    Menu* menu = Menu::create();
    MenuItem* a = MenuItem::create();
    MenuItem* b = MenuItem::create();
    menu->addChild(a);
    menu->addChild(b);
    dialog->addChild(menu);
    dialog->pushMenu(menu, a);
    dialog->pushMenu(menu, b, 1);
    // The second call names the same menu, so it adds button b to the known entry instead of
    // making another; a second entry would count one menu twice.
    EXPECT_EQ(dialog->getMenuCount(), 1u);
    EXPECT_EQ(b->getTag(), 1);
    EXPECT_TRUE(dialog->hasCloseButton());
}

TEST_F(DialogTest, DialogWithoutButtonsLetsTouchesThrough) {
    // Made in code with nothing registered: it must not freeze the screen below.
    BuySuccDialog* dialog = BuySuccDialog::create();
    // Nothing has called pushMenu, so this dialog has no button that could close it. If it claimed
    // touches, the player could not get out.
    ASSERT_NE(dialog, nullptr);
    owner_->addChild(dialog);
    frame();
    tap(kBackdrop);
    // The tap falls through to the owner's item at the same point.
    EXPECT_EQ(owner_->ownPresses, 1);
}

TEST_F(DialogTest, BackdropIsTransparentAndClaimsAheadOfMenus) {
    RefPtr<BuyConfirmDlg> dialog = BuyConfirmDlg::create();
    ASSERT_TRUE(dialog);
    // The backdrop has an opacity of its own. Hiding it through the dialog's opacity would not
    // meet the next check, which wants the dialog itself at 255.
    EXPECT_EQ(dialog->getBackdropOpacity(), 0);
    EXPECT_EQ(dialog->getOpacity(), 255) << "the panel and buttons stay visible";
    // This priority puts the dialog ahead of menus when a touch is offered, and swallowing keeps a
    // claimed touch from going any further.
    EXPECT_EQ(dialog->getTouchPriority(), -129);
    EXPECT_TRUE(dialog->isSwallowsTouches());
    EXPECT_TRUE(dialog->isTouchEnabled());
}

// Scene files missing a menu, missing a button, or with a button outside its menu.
struct BrokenCase {
    const char* folder;
    const char* dialog;
};

class DialogBrokenFile : public DialogTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(DialogBrokenFile, IsNotShown) {
    // Replaces the root that SetUp chose, so the loaders read their usual file names from the
    // broken set.
    useResources(std::string(ZEPHYX_TEST_FIXTURES) + "/shell/" + GetParam().folder);
    const std::string which = GetParam().dialog;
    DialogLayer* dialog = nullptr;
    if (which == "confirm") dialog = BuyConfirmDlgLoader::load();
    else if (which == "lack") dialog = BuyFaildLackCoinDlgLoader::load();
    else dialog = BuySuccDialogLoader::load();
    // Refusing the whole dialog is the way out: shown without a working button it would hold every
    // touch and never close.
    EXPECT_EQ(dialog, nullptr);
}

// The folder names the test, so each row needs a folder of its own.
INSTANTIATE_TEST_SUITE_P(Files, DialogBrokenFile,
                         ::testing::Values(BrokenCase{"dialog-no-cancel-menu", "confirm"},
                                           BrokenCase{"dialog-button-outside-menu", "confirm"},
                                           BrokenCase{"dialog-no-ok-button", "lack"},
                                           BrokenCase{"dialog-missing-file", "succ"}),
                         testsupport::namedBy([](const BrokenCase& c) {
                             return std::string(c.folder);
                         }));

}  // namespace

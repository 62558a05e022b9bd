// The keyboard focus: which buttons it visits, where the arrows take it, what Enter does,
// how dialogs, lists and layers that turn it off shape it.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/platform/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableView.h"
#include "support/DesignScreen.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::useDesignScreen();
        Director* d = Director::getInstance();
        focus()->reset();
        d->setFocusHandler(focus());
        scene_ = Scene::create();
        d->runWithScene(scene_);
        d->drawScene(kFrame);
    }
    void TearDown() override {
        Director::getInstance()->setFocusHandler(nullptr);
        focus()->reset();
        Director::getInstance()->reset();
    }
    static FocusNavigator* focus() { return FocusNavigator::getInstance(); }

    // A 60 x 60 button centred at p, in a menu of its own under `parent`.
    MenuItem* button(const std::string& name, Vec2 p, Node* parent = nullptr) {
        MenuItem* item = MenuItem::create([this, name](Ref*) { pressed.push_back(name); });
        item->setName(name);
        item->setContentSize(Size(60, 60));
        item->setAnchorPoint(Vec2(0.5f, 0.5f));
        item->setPosition(p);
        Menu* menu = Menu::create();
        menu->setPosition(Vec2(0, 0));
        menu->addChild(item);
        (parent ? parent : scene_)->addChild(menu);
        return item;
    }
    static void key(FocusDirection d) {
        Input::getInstance()->injectNavigate(static_cast<int>(d));
        Director::getInstance()->drawScene(kFrame);
    }
    static void enter() {
        Input::getInstance()->injectActivate();
        Director::getInstance()->drawScene(kFrame);
    }
    std::string focused() {
        MenuItem* item = focus()->getFocused(scene_);
        return focus()->isShown() && item ? item->getName() : "none";
    }

    Scene* scene_ = nullptr;
    std::vector<std::string> pressed;
};

// A home-like layout: start in the middle, three round buttons under it, one above.
TEST_F(FocusTest, ArrowsMoveToTheNearestButtonThatWay) {
    button("best", Vec2(240, 700));
    MenuItem* start = button("start", Vec2(240, 300));
    button("store", Vec2(110, 160));
    button("gear", Vec2(300, 160));
    button("star", Vec2(400, 160));
    start->setFocusDefault(true);
    struct Step {
        FocusDirection key;
        const char* then;
    };
    const Step steps[] = {
        {FocusDirection::Down, "start"},   // the first key only shows the focus, on the default
        {FocusDirection::Down, "gear"},    // straight below beats nearer but off to the side
        {FocusDirection::Left, "store"},   {FocusDirection::Left, "store"},   // nothing further: stays
        {FocusDirection::Right, "gear"},   {FocusDirection::Right, "star"},
        {FocusDirection::Up, "start"},     {FocusDirection::Up, "best"},
        {FocusDirection::Up, "best"},
    };
    for (const Step& s : steps) {
        key(s.key);
        EXPECT_EQ(focused(), s.then);
    }
    EXPECT_TRUE(pressed.empty()) << "moving never presses";
}

TEST_F(FocusTest, EnterPressesOnlyOnceTheFocusIsShown) {
    button("a", Vec2(100, 400));
    button("b", Vec2(300, 400));
    enter();   // shows where the focus is first: a stray Enter presses nothing
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(focused(), "a");
    key(FocusDirection::Right);
    enter();
    EXPECT_EQ(pressed, std::vector<std::string>{"b"});
}

TEST_F(FocusTest, ATouchHidesTheFocusAndTheNextKeyBringsItBackWhereItWas) {
    button("a", Vec2(100, 400));
    button("b", Vec2(300, 400));
    key(FocusDirection::Right);
    key(FocusDirection::Right);
    ASSERT_EQ(focused(), "b");
    Input::getInstance()->injectTouchBegan(Vec2(5, 5));
    Input::getInstance()->injectTouchEnded(Vec2(5, 5));
    Director::getInstance()->drawScene(kFrame);
    EXPECT_FALSE(focus()->isShown());
    enter();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(focused(), "b");
}

// Only buttons a player could press count: shown, enabled, with an action, on screen.
TEST_F(FocusTest, HiddenDisabledSilentAndOffScreenButtonsAreSkipped) {
    button("left", Vec2(60, 400));
    button("hidden", Vec2(160, 400))->setVisible(false);
    button("disabled", Vec2(240, 400))->setEnabled(false);
    button("silent", Vec2(300, 400))->setCallback(nullptr);
    button("offscreen", Vec2(700, 400));
    MenuItem* inOff = button("menuOff", Vec2(340, 400));
    dynamic_cast<Menu*>(inOff->getParent())->setEnabled(false);
    button("right", Vec2(420, 400));
    std::vector<std::string> names;
    for (const auto& c : FocusNavigator::collect(scene_)) names.push_back(c.item->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"left", "right"}));
}

// A run turns the focus off so the arrows steer; a prompt inside it turns it back on.
TEST_F(FocusTest, LayersTurnTheFocusOffForTheirButtonsAndBackOn) {
    Layer* run = Layer::create();
    run->setFocusMode(Layer::FocusMode::Off);
    scene_->addChild(run);
    button("pause", Vec2(440, 760), run);
    Layer* prompt = Layer::create();
    run->addChild(prompt);
    MenuItem* revive = button("revive", Vec2(240, 300), prompt);
    std::vector<std::string> names;
    for (const auto& c : FocusNavigator::collect(scene_)) names.push_back(c.item->getName());
    EXPECT_TRUE(names.empty());
    dynamic_cast<Menu*>(revive->getParent())->setFocusMode(Layer::FocusMode::On);
    names.clear();
    for (const auto& c : FocusNavigator::collect(scene_)) names.push_back(c.item->getName());
    EXPECT_EQ(names, std::vector<std::string>{"revive"});
}

// A modal layer holds the focus; closing it brings the focus back to where it was below.
TEST_F(FocusTest, AModalLayerHoldsTheFocusAndGivesItBack) {
    button("a", Vec2(100, 400));
    button("b", Vec2(300, 400));
    key(FocusDirection::Right);
    key(FocusDirection::Right);
    ASSERT_EQ(focused(), "b");
    Layer* dialog = Layer::create();
    dialog->setModal(true);
    scene_->addChild(dialog);
    button("ok", Vec2(150, 200), dialog);
    MenuItem* cancel = button("cancel", Vec2(330, 200), dialog);
    cancel->setFocusDefault(true);
    Director::getInstance()->drawScene(kFrame);
    EXPECT_EQ(focused(), "cancel");
    key(FocusDirection::Up);   // the screen's buttons above are out of reach
    EXPECT_EQ(focused(), "cancel");
    key(FocusDirection::Left);
    EXPECT_EQ(focused(), "ok");
    dialog->removeFromParent();
    Director::getInstance()->drawScene(kFrame);
    EXPECT_EQ(focused(), "b");
}

// With no button that way the list scrolls; the wheel scrolls the list under the pointer.
class Rows : public TableViewDataSource {
public:
    Size cellSizeForTable(TableView*) override { return Size(200, 100); }
    TableViewCell* tableCellAtIndex(TableView* t, unsigned) override {
        TableViewCell* c = t->dequeueCell();
        return c ? c : TableViewCell::create();
    }
    unsigned numberOfCellsInTableView(TableView*) override { return 20; }
};

TEST_F(FocusTest, ArrowsAndTheWheelScrollAListWhenNoButtonIsThatWay) {
    Rows rows;
    RefPtr<TableView> list(TableView::create(&rows, Size(200, 300)));
    list->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    list->setPosition(Vec2(140, 200));
    scene_->addChild(list.get());
    list->reloadData();
    button("close", Vec2(40, 760));
    Director::getInstance()->drawScene(kFrame);
    const float top = list->getContentOffset().y;
    key(FocusDirection::Down);   // shows the focus on close
    key(FocusDirection::Down);   // nothing below close: the list moves on
    const float afterKey = list->getContentOffset().y;
    EXPECT_GT(afterKey, top);
    key(FocusDirection::Up);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, top);
    key(FocusDirection::Up);     // already at the top: stays
    EXPECT_FLOAT_EQ(list->getContentOffset().y, top);

    Input::getInstance()->injectScroll(Vec2(240, 350), -2);   // over the list, toward its end
    Director::getInstance()->drawScene(kFrame);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, top + 2 * TableView::kWheelStep);
    Input::getInstance()->injectScroll(Vec2(440, 350), -2);   // beside it: nothing moves
    Director::getInstance()->drawScene(kFrame);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, top + 2 * TableView::kWheelStep);
    Input::getInstance()->injectScroll(Vec2(240, 350), -1000);   // never past the end
    Director::getInstance()->drawScene(kFrame);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, list->maxContainerOffset().y);
    EXPECT_TRUE(pressed.empty());
}

}  // namespace

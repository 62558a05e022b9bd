// Menu presses: highlight while held, fire only when released over the item.
#include <gtest/gtest.h>

#include "SceneioTestClasses.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/LabelAtlas.h"

using namespace engine;

namespace {

// One gesture and its outcome. The points are in the space outside the menu, not relative to it;
// `claimed` is what onTouchBegan returns and `fired` is how often the callback runs.
struct Press {
    const char* what;
    Vec2 down;
    std::vector<Vec2> moves;
    Vec2 up;
    bool claimed;
    int fired;
};

class MenuPressTest : public ::testing::TestWithParam<Press> {
protected:
    void SetUp() override {
        sceneiotest::useFixtures();
        // A 16 x 16 item centred at (100, 100) inside a menu at (10, 0).
        item = MenuItemImage::create("pic.png", "sheet.plist:b.png", [this](Ref* sender) {
            EXPECT_EQ(sender, item);
            ++fired;
        });
        ASSERT_NE(item, nullptr);
        // The menu's own offset is added to this: 90 + 10 gives x = 100, so the item covers 92 to
        // 108 on both axes.
        item->setPosition(Vec2(90, 100));
        menu = Menu::createWithItem(item);
        menu->setPosition(Vec2(10, 0));
    }
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }

    RefPtr<Menu> menu;
    // A borrowed pointer, used only before TearDown drains the autorelease pool.
    MenuItemImage* item = nullptr;
    int fired = 0;
};

TEST_P(MenuPressTest, FiresWhenReleasedInside) {
    const Press& p = GetParam();
    RefPtr<Touch> touch(new Touch(1, p.down));
    // The new touch starts with one reference and RefPtr takes another; giving up the first leaves
    // RefPtr as the only owner.
    touch->release();
    bool claimed = menu->onTouchBegan(touch);
    EXPECT_EQ(claimed, p.claimed);
    // A touch the menu did not claim gets no further events, so the "outside" row goes straight to
    // the final checks.
    if (claimed) {
        EXPECT_TRUE(item->isSelected());
        EXPECT_TRUE(item->getSelectedImage()->isVisible());
        EXPECT_FALSE(item->getNormalImage()->isVisible());
        for (const Vec2& m : p.moves) {
            touch->moveTo(m);
            menu->onTouchMoved(touch);
        }
        // The release point is set without telling the menu of a move. In the row that ends at
        // (300, 300), the menu must therefore test the release point itself and not rely on the
        // last highlight.
        touch->moveTo(p.up);
        menu->onTouchEnded(touch);
    }
    EXPECT_EQ(fired, p.fired);
    // These hold for every row, claimed or not: the item ends up unpressed with its normal picture
    // showing.
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPressTest,
    ::testing::Values(Press{"tap inside", {100, 100}, {}, {100, 100}, true, 1},
                      Press{"edge", {107, 107}, {}, {107, 107}, true, 1},
                      Press{"slide within", {95, 95}, {{104, 104}}, {104, 104}, true, 1},
                      Press{"slide off", {100, 100}, {{200, 100}}, {200, 100}, true, 0},
                      Press{"off and back", {100, 100}, {{200, 100}, {101, 99}}, {101, 99}, true, 1},
                      Press{"released outside without a move", {100, 100}, {}, {300, 300}, true, 0},
                      Press{"outside", {150, 100}, {}, {150, 100}, false, 0}),
    [](const ::testing::TestParamInfo<Press>& info) {
        std::string n = info.param.what;
        // googletest accepts only letters, digits and underscores here, so "tap inside" becomes
        // "tap_inside". The cast is needed because isalnum is undefined for negative char values.
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// Each obstacle is lifted before the next is set, so every refusal has a single cause. The same
// touch is claimed at the end, which proves that its position was never the reason.
TEST_F(MenuPressTest, DisabledItemOrMenuOrHiddenMenuTakesNoTouch) {
    RefPtr<Touch> touch(new Touch(1, Vec2(100, 100)));
    touch->release();
    item->setEnabled(false);
    EXPECT_FALSE(menu->onTouchBegan(touch));
    item->setEnabled(true);
    menu->setEnabled(false);
    EXPECT_FALSE(menu->onTouchBegan(touch));
    menu->setEnabled(true);
    menu->setVisible(false);
    EXPECT_FALSE(menu->onTouchBegan(touch));
    menu->setVisible(true);
    EXPECT_TRUE(menu->onTouchBegan(touch));
    // A cancelled press drops the highlight and must not run the callback.
    menu->onTouchCancelled(touch);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuPressTest, MenuTakesTouchesFirstAndKeepsThem) {
    EXPECT_EQ(menu->getTouchPriority(), -128);
    EXPECT_TRUE(menu->isSwallowsTouches());
    EXPECT_TRUE(menu->isTouchEnabled());
}

// A handler that removes its own menu from the screen must not crash the release.
TEST_F(MenuPressTest, HandlerMayRemoveTheMenu) {
    RefPtr<Node> parent(Node::create());
    parent->addChild(menu);
    Menu* raw = menu.get();
    // Gives up the fixture's reference, so that it does not keep the menu alive while the handler
    // removes it.
    menu.reset();
    // Replaces the callback from SetUp, so `fired` is counted here alone. The lambda refers to
    // locals of this test and may run only while the test does.
    item->setCallback([&](Ref*) { raw->removeFromParent(true); ++fired; });
    RefPtr<Touch> touch(new Touch(1, Vec2(100, 100)));
    touch->release();
    ASSERT_TRUE(raw->onTouchBegan(touch));
    RefPtr<Menu> keepWhileEnding(raw);   // the dispatcher holds its delegate while serving it
    raw->onTouchEnded(touch);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(MenuItemLabelTest, GrowsWhilePressedAndGreysWhenDisabled) {
    sceneiotest::useFixtures();
    LabelAtlas* label = LabelAtlas::create("12", "digits.png", 4, 6, '0');
    ASSERT_NE(label, nullptr);
    MenuItemLabel* item = MenuItemLabel::create(label);
    ASSERT_NE(item, nullptr);
    // Two characters of 4 x 6 make 8 x 6; after setString below, three make 12 x 6, so the item
    // must take on its label's new size.
    EXPECT_EQ(item->getContentSize(), Size(8, 6));
    item->selected();
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    item->unselected();
    EXPECT_FLOAT_EQ(item->getScale(), 1.f);
    item->setEnabled(false);
    EXPECT_EQ(label->getColor(), Color3B(126, 126, 126));
    item->setString("123");
    EXPECT_EQ(item->getContentSize(), Size(12, 6));
    AutoreleasePool::getInstance()->drain();
}

}  // namespace

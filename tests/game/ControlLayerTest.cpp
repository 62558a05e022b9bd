// The HUD: digit labels and their bounds, one buff icon at a time, icons hidden on coming
// back, the touch blocker under the revive prompt, and a prompt that cannot be shown.
#include "HudFixture.h"

#include <map>

#include "engine/platform/Audio.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "hud/LabelCoins.h"
#include "hud/LabelEnd.h"
#include "hud/LabelScore.h"
#include "hud/NoTouchLayer.h"
#include "shell/PauseScene.h"

using namespace engine;
using namespace hudtest;

namespace {

// Drives the run's HUD through its public calls and checks the resulting scene nodes: label
// strings, icon visibility, world boxes and touch results. A test that needs the HUD calls
// startRun first; hud() then gives the ControlLayer and layer_ the run it hangs under. Values go
// in either directly through the update calls or by way of the hero and the run layer. The prompt
// tests go through waitSave, which puts the touch blocker up, and removeNoTouchLayer, which takes
// it down. Two helpers read the scene: one lists the visible icons' tags, the other turns a node's
// box into world space.
class ControlLayerTest : public HudTest {};

TEST_F(ControlLayerTest, DigitLabelsStartAtZeroWithTheirAtlas) {
    LabelCoins* coins = LabelCoins::create();
    LabelScore* score = LabelScore::create();
    LabelEnd* end = LabelEnd::create();
    ASSERT_TRUE(coins && score && end);
    EXPECT_EQ(coins->getString(), "0");
    EXPECT_EQ(score->getLabel(), score);
    EXPECT_EQ(end->getString(), "0");
    coins->setString("1234");
    // The width follows the digit count at 30 a digit, so "1234" is 120 wide.
    EXPECT_EQ(coins->getContentSize().width, 4 * 30);
    EXPECT_EQ(coins->getContentSize().height, 29);
}

TEST_F(ControlLayerTest, TheFileBindsAllThreeLabelsAndHasHolderAndIcons) {
    ASSERT_NE(startRun(), nullptr);
    ControlLayer* h = hud();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->getParent(), layer_);
    EXPECT_EQ(h->getZOrder(), 1000);
    EXPECT_NE(h->getLabelCoins(), nullptr);
    EXPECT_NE(h->getLabelScore(), nullptr);
    EXPECT_NE(h->getLabelSaves(), nullptr);
    EXPECT_NE(h->getLabelCoins(), h->getLabelSaves());
    // waitSave looks for this holder and refuses to show a prompt without it.
    EXPECT_NE(h->getChildByTag(ControlLayer::kPromptHolderTag), nullptr);
    ASSERT_NE(h->getBuffIconNode(), nullptr);
    // The icons' tags must run from 1 to 9 without a gap.
    for (int icon = 1; icon <= 9; ++icon) EXPECT_NE(h->getBuffIconNode()->getChildByTag(icon), nullptr) << icon;
}

// One value given to the three counters, and the text they must hold afterwards.
struct ValueCase {
    int value;
    const char* shown;   // after showing 7 first
};

TEST_F(ControlLayerTest, ValuesOutsideZeroToOneBillionLeaveTheLabelAlone) {
    ASSERT_NE(startRun(), nullptr);
    ControlLayer* h = hud();
    // Both ends of the range are accepted: 0 and 1000000000 show as themselves, while 1000000001
    // and -1 leave the 7 standing.
    const ValueCase cases[] = {{0, "0"}, {1000000000, "1000000000"}, {1000000001, "7"}, {-1, "7"}, {42, "42"}};
    for (const ValueCase& c : cases) {
        // Setting 7 anew for each case makes a refusal visible: the label must keep 7, not the
        // text of the case before.
        h->updateScore(7);
        h->updateCoins(7);
        h->updateSaves(7);
        h->updateScore(c.value);
        h->updateCoins(c.value);
        h->updateSaves(c.value);
        EXPECT_EQ(h->getLabelScore()->getString(), c.shown) << c.value;
        EXPECT_EQ(h->getLabelCoins()->getString(), c.shown) << c.value;
        EXPECT_EQ(h->getLabelSaves()->getString(), c.shown) << c.value;
    }
}

// The coins enter at the hero and the score at the run layer, so this covers the relay as well as
// the labels, which the test does not touch itself.
TEST_F(ControlLayerTest, TheRunRelaysTheHerosNewsToTheHud) {
    ASSERT_NE(startRun(), nullptr);
    layer_->getZephyx()->onCoinsUpdate(35);
    layer_->onScoreUpdate(1200);
    EXPECT_EQ(hud()->getLabelCoins()->getString(), "35");
    EXPECT_EQ(hud()->getLabelScore()->getString(), "1200");
}

// Tags of the icons whose own visible flag is set, in child order; an empty list means no buff is
// shown.
std::vector<int> visibleIcons(ControlLayer* h) {
    std::vector<int> shown;
    for (Node* icon : h->getBuffIconNode()->getChildren())
        if (icon->isVisible()) shown.push_back(icon->getTag());
    return shown;
}

TEST_F(ControlLayerTest, OneBuffIconAtATime) {
    ASSERT_NE(startRun(), nullptr);
    ControlLayer* h = hud();
    struct Step {
        int icon;
        bool visible;
        int result;
        std::vector<int> shown;
    };
    // The steps run in order on one HUD, so each starts from what the last one left. Showing 6
    // while 5 is up must leave only 6. The unknown icon 99 returns -1 and still clears icon 2, so
    // a failed call does not keep the old icon.
    const Step steps[] = {{5, true, 0, {5}}, {6, true, 0, {6}}, {6, false, 0, {}},
                          {2, true, 0, {2}}, {99, true, -1, {}}};
    for (const Step& s : steps) {
        EXPECT_EQ(h->updateBuffIcon(s.icon, s.visible), s.result) << s.icon;
        EXPECT_EQ(visibleIcons(h), s.shown) << s.icon;
    }
}

TEST_F(ControlLayerTest, ComingBackFromThePauseScreenHidesTheIcons) {
    ASSERT_NE(startRun(), nullptr);
    hud()->updateBuffIcon(3, true);
    Director::getInstance()->pushScene(PauseScene::create());
    // Frames are run after each scene change so that it has taken effect before the icons are
    // looked at.
    runFrames(2);
    Director::getInstance()->popScene();
    runFrames(2);
    EXPECT_TRUE(visibleIcons(hud()).empty());
}

TEST_F(ControlLayerTest, WhileThePromptIsUpTouchesReachOnlyTheButtons) {
    ASSERT_NE(startRun(), nullptr);
    runSeconds(3.5f);
    dieAndWait();
    ASSERT_NE(prompt(), nullptr);
    ASSERT_NE(hud()->getNoTouchLayer(), nullptr);
    // An empty area: the run's steering must not hear it.
    Zephyx* hero = layer_->getZephyx();
    // With the speed at zero beforehand, any steering caused by the tap would show as a value
    // other than zero.
    hero->setZephyxSpeedX(0);
    tap(Vec2(440, 560));
    EXPECT_FLOAT_EQ(hero->getZephyxSpeedX(), 0);
    // A button still works: a menu over the blocker hears the tap.
    int pressed = 0;
    MenuItem* item = MenuItem::create([&pressed](Ref*) { ++pressed; });
    item->setContentSize(Size(100, 100));
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2(60, 560));
    // The item sits at the menu's origin, so a tap on the menu's own position lands on it.
    item->setPosition(Vec2(0, 0));
    hud()->addChild(menu);
    runFrames(1);
    tap(Vec2(60, 560));
    EXPECT_EQ(pressed, 1);
}

TEST_F(ControlLayerTest, NoPromptOrNoHolderPutsNoBlockerUp) {
    ASSERT_NE(startRun(), nullptr);
    // The two refusals have their own codes: -1 for a null prompt, tried while the holder is still
    // there, and -2 for a missing holder. Neither may leave a blocker behind, since it would
    // swallow touches with no prompt to answer.
    EXPECT_EQ(hud()->waitSave(nullptr), -1);
    EXPECT_EQ(hud()->getNoTouchLayer(), nullptr);
    hud()->removeChildByTag(ControlLayer::kPromptHolderTag);
    DeathNode* prompt = DeathNode::create();
    EXPECT_EQ(hud()->waitSave(prompt), -2);
    EXPECT_EQ(hud()->getNoTouchLayer(), nullptr);
    EXPECT_TRUE(herotest::logged("tag 100"));
}

TEST_F(ControlLayerTest, EveryBuffShowsAnIconOfItsOwn) {
    ASSERT_NE(startRun(), nullptr);
    Zephyx* hero = layer_->getZephyx();
    Node* icons = hud()->getBuffIconNode();
    ASSERT_NE(icons, nullptr);
    const int kinds[] = {kGameObjectYueLao,   kGameObjectCaiShen,    kGameObjectBigCaiShen,
                         kGameObjectFuXing,   kGameObjectBigFuXing,  kGameObjectJet,
                         kGameObjectUmbrella, kGameObjectGarbageFood, kGameObjectRedBomb};
    std::map<int, int> kindOfIcon;   // icon tag -> the buff kind that showed it
    for (int kind : kinds) {
        SCOPED_TRACE(kind);
        // Earlier buffs are not taken off, so each new kind must also replace the icon of the one
        // before it.
        ASSERT_EQ(hero->AddItemBuff(kind), 0);
        std::vector<int> shown;
        for (Node* icon : icons->getChildren())
            if (icon->isVisible()) shown.push_back(icon->getTag());
        // Stops the test here if the count is wrong, because shown[0] is read next.
        ASSERT_EQ(shown.size(), 1u);
        // emplace fails when the tag is already in the map and keeps the earlier entry, so the
        // message can name both kinds that share the icon.
        EXPECT_TRUE(kindOfIcon.emplace(shown[0], kind).second) << "icon " << shown[0] << " is also kind "
                                                               << kindOfIcon[shown[0]] << "'s";
    }
}

// A node's box in world space.
Rect worldBox(Node* node) { return node->getParent()->nodeToWorldTransform().applyToRect(node->boundingBox()); }

TEST_F(ControlLayerTest, LongNumbersShrinkToFitTheirPlates) {
    ASSERT_NE(startRun(), nullptr);
    ControlLayer* h = hud();
    Node* top = h->getChildByTag(ControlLayer::kTopNodeTag);
    ASSERT_NE(top, nullptr);
    Node* pause = nullptr;   // the first menu of the top bar holds the pause button
    for (Node* child : top->getChildren())
        if (!pause && dynamic_cast<Menu*>(child)) pause = child->getChildren().front();
    ASSERT_NE(pause, nullptr);
    struct Case {
        const char* name;
        LabelAtlas* label;
        // A pointer to the update method lets one loop drive the three counters.
        void (ControlLayer::*update)(int);
        int value;
        bool shrinks;
    };
    // The order matters for the coins: 42 comes after ten digits on the same label, so the digits
    // must also grow back to full size.
    const Case cases[] = {
        {"score, 8 digits", h->getLabelScore(), &ControlLayer::updateScore, 12345678, true},
        {"score, 10 digits", h->getLabelScore(), &ControlLayer::updateScore, 1000000000, true},
        {"coins, 10 digits", h->getLabelCoins(), &ControlLayer::updateCoins, 1000000000, true},
        {"saves, 10 digits", h->getLabelSaves(), &ControlLayer::updateSaves, 1000000000, true},
        {"coins, 2 digits", h->getLabelCoins(), &ControlLayer::updateCoins, 42, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (h->*c.update)(c.value);
        const Rect label = worldBox(c.label);
        // Relies on the plate being the counter's first child; whatever is neither the plate nor
        // the label counts as an icon the digits must not cover.
        const std::vector<Node*>& counter = c.label->getParent()->getChildren();
        const Rect plate = worldBox(counter.front());
        EXPECT_LE(label.getMaxX(), plate.getMaxX()) << "runs out of its plate";
        EXPECT_GE(label.getMinX(), plate.getMinX());
        for (Node* other : counter) {   // the counter's icon
            if (other != c.label && other != counter.front()) {
                EXPECT_FALSE(label.intersectsRect(worldBox(other)));
            }
        }
        EXPECT_FALSE(label.intersectsRect(worldBox(pause))) << "runs under the pause button";
        EXPECT_EQ(c.label->getCellScale() < 1, c.shrinks);
        EXPECT_EQ(c.label->getString(), std::to_string(c.value));
    }
}

// Runs the HUD on other screen shapes and puts the shared frame size back afterwards.
class ControlLayerShapesTest : public ControlLayerTest {
protected:
    void TearDown() override {
        ControlLayerTest::TearDown();
        // The director is one shared instance, so the last shape tried would otherwise carry over
        // into later tests, which tap at fixed positions.
        Director::getInstance()->setFrameSize(Size(480, 800));
    }
};

// The coin plate takes the room the top bar leaves between the score's plate and the pause
// button, so counts a player reaches keep their digits whole-sized, on every shape.
TEST_F(ControlLayerShapesTest, TheCoinPlateFillsTheRoomBetweenTheScoreAndThePauseButton) {
    for (const Size& shape : {Size(480, 800), Size(1080, 1920), Size(1080, 2400), Size(768, 1024), Size(1280, 720)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(shape.width)) + "x" + std::to_string(static_cast<int>(shape.height)));
        // Each shape gets a fresh director and a new run, so the HUD is laid out for the new frame
        // size rather than kept from the last one.
        Director::getInstance()->reset();
        Director::getInstance()->setFrameSize(shape);
        ASSERT_NE(startRun(), nullptr);
        ControlLayer* h = hud();
        Node* top = h->getChildByTag(ControlLayer::kTopNodeTag);
        ASSERT_NE(top, nullptr);
        Node* pause = nullptr;
        for (Node* child : top->getChildren())
            if (!pause && dynamic_cast<Menu*>(child)) pause = child->getChildren().front();
        ASSERT_NE(pause, nullptr);
        const Rect coins = worldBox(h->getLabelCoins()->getParent()->getChildren().front());
        const Rect score = worldBox(h->getLabelScore()->getParent()->getChildren().front());
        const Rect button = worldBox(pause);
        const float unit = h->getScale();   // design units of the HUD on this screen
        // The boxes are in world space, so the gap of 4 design units is scaled too: at a HUD scale
        // of 1.5 it must be at least 6.
        EXPECT_GE(coins.getMinX() - score.getMaxX(), 4 * unit) << "touches the score";
        EXPECT_GE(button.getMinX() - coins.getMaxX(), 4 * unit) << "touches the pause button";
        // Five and six digits must fit at a cell scale of exactly 1; shrinking is left for longer
        // counts.
        for (int value : {99999, 123456}) {
            h->updateCoins(value);
            EXPECT_EQ(h->getLabelCoins()->getCellScale(), 1) << value;
            EXPECT_LE(worldBox(h->getLabelCoins()).getMaxX(), coins.getMaxX()) << value;
        }
    }
}

TEST_F(ControlLayerTest, ThePromptCutsTheRunsSoundsButNotItsOwn) {
    ASSERT_NE(startRun(), nullptr);
    // Starts a sound of the run before the prompt, so there is one to cut.
    engine::Audio::getInstance()->playEffect("CoinPickUp.mp3");
    ASSERT_EQ(hud()->waitSave(DeathNode::create()), 0);
    // Comparing the whole list checks both halves: the coin sound must be gone and the button
    // sound must still be there.
    EXPECT_EQ(engine::Audio::getInstance()->getUncutEffects(), std::vector<std::string>{"sound/button.mp3"});
}

TEST_F(ControlLayerTest, ASecondPromptReplacesTheFirstAndOneBlockerIsRemovedOnce) {
    ASSERT_NE(startRun(), nullptr);
    ASSERT_EQ(hud()->waitSave(DeathNode::create()), 0);
    ASSERT_EQ(hud()->waitSave(DeathNode::create()), 0);
    EXPECT_EQ(hud()->getChildByTag(ControlLayer::kPromptHolderTag)->getChildrenCount(), 1u);
    // A single call has to be enough after two prompts. Had the second waitSave stacked another
    // blocker, the loop below would still find one among the HUD's children.
    hud()->removeNoTouchLayer();
    for (Node* child : hud()->getChildren()) EXPECT_EQ(dynamic_cast<NoTouchLayer*>(child), nullptr);
}

}  // namespace

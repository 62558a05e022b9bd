/*
 * Shows two alternating demo pages, each a scene holding one layer. The layer builds its
 * background, coins, hero and title, then schedules its own replacement: after kPageSeconds a
 * callback creates the next scene and gives it to the director, normally inside a transition.
 * Touches look the hero up by tag and slide it sideways. A picture that cannot be loaded is left
 * out and the page still runs.
 */
#include "DemoScene.h"
#include <string>
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/LabelTTF.h"

using namespace engine;

namespace {
const char* const kBackgrounds[] = {"backgrounds/background_1_1.jpg", "backgrounds/background_2_2.jpg"};
const Color4B kFallbackColours[] = {Color4B(40, 60, 110, 255), Color4B(90, 50, 70, 255)};
}  // namespace

DemoScene* DemoScene::create(int page) {
    auto* scene = new DemoScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    // A layer that fails to build leaves an empty scene rather than a null one, and then no next
    // page is scheduled.
    if (DemoLayer* layer = DemoLayer::create(page)) scene->addChild(layer);
    return scene;
}

DemoLayer* DemoLayer::create(int page) {
    auto* layer = new DemoLayer();
    if (!layer->initWithPage(page)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool DemoLayer::initWithPage(int page) {
    if (!Layer::init()) return false;
    // The following page arrives as 1 or 2; the remainder turns 2 back into 0, which keeps the
    // index inside the two-entry tables.
    page_ = page % 2;
    addBackground();
    addCoins();
    addHero();
    addTitle();
    setTouchEnabled(true);
    scheduleNextPage();
    return true;
}

void DemoLayer::addBackground() {
    // A plain colour first, so a missing picture still leaves a readable screen.
    addChild(ColorLayer::create(kFallbackColours[page_]), -2);
    if (Sprite* bg = Sprite::create(kBackgrounds[page_])) {
        bg->setAnchorPoint(Vec2(0.5f, 0));
        bg->setPosition(240, 0);
        addChild(bg, -1);
    }
}

void DemoLayer::addTitle() {
    const char* text = page_ == 0 ? "Zephyx engine demo" : "Tap to move the hero";
    if (LabelTTF* title = LabelTTF::create(text, "DejaVuSans-Bold.ttf", 30)) {
        title->setPosition(240, 740);
        title->setName("title");
        addChild(title, 5);
        title->setOpacity(0);
        title->runAction(FadeIn::create(0.6f));
    }
}

void DemoLayer::addHero() {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("hero/hero.plist");
    Sprite* hero = Sprite::createWithSpriteFrameName("hero_run_1.png");
    if (!hero) hero = Sprite::create("hero/hero_idle_1.png");
    if (!hero) return;
    hero->setPosition(240, 260);
    hero->setTag(kHeroTag);
    hero->setName("hero");
    addChild(hero, 2);

    Animation* run = Animation::create();
    run->addSpriteFrame(frames->spriteFrameByName("hero_run_1.png"));
    run->addSpriteFrame(frames->spriteFrameByName("hero_run_2.png"));
    run->setDelayPerUnit(0.15f);
    // With no frames collected the run animation is skipped; the jump below still starts.
    if (run->getFrameCount() > 0) hero->runAction(RepeatForever::create(Animate::create(run)));
    // The zero offset makes each 120-high jump land where it began, so repeating it does not carry
    // the hero away.
    hero->runAction(RepeatForever::create(Sequence::create(
        JumpBy::create(1.0f, Vec2(0, 0), 120, 1), DelayTime::create(0.2f))));
}

void DemoLayer::addCoins() {
    const char* coin = page_ == 0 ? "items/coin_1.png" : "items/hongbao.png";
    for (int i = 0; i < 5; ++i) {
        Sprite* s = Sprite::create(coin);
        if (!s) return;
        // x takes 80, 160, 240, 320 and 400, while y alternates between 480 and 540.
        s->setPosition(80 + i * 80, 480 + (i % 2) * 60);
        addChild(s, 1);
        float phase = 0.12f * i;
        s->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(phase), EaseSineInOut::create(MoveBy::create(0.6f, Vec2(0, 40))),
            EaseSineInOut::create(MoveBy::create(0.6f, Vec2(0, -40))), DelayTime::create(0.36f - phase))));
        s->runAction(RepeatForever::create(RotateBy::create(2.0f, 360)));
    }
}

void DemoLayer::scheduleNextPage() {
    int next = page_ + 1;
    // Only the page number is captured, so the callback holds no pointer to the layer it is about
    // to replace.
    runAction(Sequence::create(DelayTime::create(kPageSeconds), CallFunc::create([next] {
        DemoScene* scene = DemoScene::create(next);
        if (!scene) return;
        TransitionScene* t = next % 2 ? TransitionMoveInB::create(0.5f, scene)
                                      : TransitionSlideInL::create(0.5f, scene);
        // Without a transition the new scene is shown directly, so the page change still happens.
        Director::getInstance()->replaceScene(t ? static_cast<Scene*>(t) : scene);
    })));
}

void DemoLayer::moveHeroTo(const Vec2& p) {
    Node* hero = getChildByTag(kHeroTag);
    if (!hero) return;
    const int kMoveTag = 77;
    // Only the previous slide carries this tag, so the run and jump loops go on. Without the stop,
    // a drag would pile up 0.4 second slides pulling towards different points.
    hero->stopActionByTag(kMoveTag);
    Action* move = EaseOut::create(MoveTo::create(0.4f, Vec2(p.x, hero->getPositionY())), 2);
    move->setTag(kMoveTag);
    hero->runAction(move);
}

bool DemoLayer::onTouchBegan(Touch* touch) {
    moveHeroTo(convertToNodeSpace(touch->getLocation()));
    return true;
}

void DemoLayer::onTouchMoved(Touch* touch) { moveHeroTo(convertToNodeSpace(touch->getLocation())); }

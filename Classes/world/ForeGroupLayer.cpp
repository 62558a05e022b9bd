/*
 * Plays a short sparkle where an item was picked up, and looks after the layer's animation manager
 * and level number. init() prepares an animation and a sprite batch for each of the two sparkle
 * kinds; addSparkle() draws on them later and removes each sprite through a callback at the end of
 * its sequence. The manager is held in a member while the layer is off stage and attached again
 * before the next enter. The level lives in the node's user data, so nothing else may use that
 * slot.
 */
#include "world/ForeGroupLayer.h"

#include <cstdint>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/sceneio/AnimationManager.h"

using namespace engine;

namespace {
constexpr unsigned kSparkleCapacity = 100;
constexpr float kSparkleFrameTime = 0.1f;

// The three-frame sparkle of one sheet, loading the sheet into the frame cache if needed.
Animation* sparkleAnimation(const char* firstFrame, const char* plist, const char* texture,
                            const char* frameFormat) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // The first frame stands for the whole sheet: if it is cached, the plist is not loaded again.
    if (!cache->hasSpriteFrame(firstFrame)) cache->addSpriteFramesWithFile(plist, texture);
    Animation* animation = Animation::create();
    char name[64];
    for (int i = 1; i <= 3; ++i) {
        snprintf(name, sizeof name, frameFormat, i);
        // A missing frame is logged and left out, so the animation gets shorter, or even empty,
        // but is still returned.
        if (cache->hasSpriteFrame(name)) animation->addSpriteFrame(cache->spriteFrameByName(name));
        else logError("ForeGroupLayer: sparkle frame %s is missing", name);
    }
    animation->setDelayPerUnit(kSparkleFrameTime);
    return animation;
}
}  // namespace

ForeGroupLayer* ForeGroupLayer::create() {
    return createAutoreleased(new ForeGroupLayer(), &ForeGroupLayer::init);
}

ForeGroupLayer::~ForeGroupLayer() = default;

bool ForeGroupLayer::init() {
    if (!Layer::init()) return false;
    itemDisappearAnimate_ = sparkleAnimation("sparkle-01.png", "item_disappear.plist",
                                             "item_disappear.png", "sparkle-0%d.png");
    // Each kind has its own batch because a batch node draws from a single texture. A batch that
    // could not be made does not fail init(); addSparkle() then logs and shows nothing.
    itemDisappearBatch_ = SpriteBatchNode::create("item_disappear.png", kSparkleCapacity);
    if (itemDisappearBatch_) addChild(itemDisappearBatch_);
    redDisappearAnimate_ = sparkleAnimation("red-sparkle-01.png", "red_disappear.plist",
                                            "red_disappear.png", "red-sparkle-0%d.png");
    redDisappearBatch_ = SpriteBatchNode::create("red_disappear.png", kSparkleCapacity);
    if (redDisappearBatch_) addChild(redDisappearBatch_);
    return true;
}

// The pointer's own value is the number: level 7 is stored as address 7 and must never be
// dereferenced. A null pointer reads as level 0.
int ForeGroupLayer::getLevel() const {
    return static_cast<int>(reinterpret_cast<intptr_t>(getUserData()));
}

void ForeGroupLayer::setLevel(int level) { setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(level))); }

void ForeGroupLayer::keepAnimationManager(AnimationManager* manager) { animationManager_ = manager; }

void ForeGroupLayer::onEnter() {
    // Re-attach the manager detached on the last exit, so the file's timelines run again.
    if (animationManager_ && !getUserObject()) setUserObject(animationManager_);
    Layer::onEnter();
}

// The manager is copied to the member before the user object is cleared, or onEnter() would have
// nothing to attach. A manager already kept is not replaced, and a user object of another type is
// dropped without being remembered.
void ForeGroupLayer::onExit() {
    Layer::onExit();
    if (!animationManager_) {
        animationManager_ = dynamic_cast<AnimationManager*>(getUserObject());
    }
    setUserObject(nullptr);
}

// Cleans up only a layer that has no parent; one still in the scene just loses its user object.
// The kept manager stays in its member, so entering again would attach it.
void ForeGroupLayer::retire() {
    // Its items' actions too (a keyboard's looping timeline): the action manager holds the
    // node an action runs on, which would keep it and its pictures for good.
    if (!getParent()) cleanup();
    setUserObject(nullptr);
}

// --- pick-up sparkles ----------------------------------------------------------------

void ForeGroupLayer::addItemDisappearSprite(Node* item) {
    addSparkle(item, itemDisappearBatch_, itemDisappearAnimate_, "sparkle-01.png", false);
}

void ForeGroupLayer::addRedDisappearSprite(Node* item) {
    addSparkle(item, redDisappearBatch_, redDisappearAnimate_, "red-sparkle-01.png", true);
}

void ForeGroupLayer::postItemDisasppearSprite(Node* sprite) { postSparkle(sprite); }

void ForeGroupLayer::postRedDisasppearSprite(Node* sprite) { postSparkle(sprite); }

// Must run while the item is still in the scene, since its parent is needed to work out the
// position.
void ForeGroupLayer::addSparkle(Node* item, SpriteBatchNode* batch, Animation* animation,
                                const char* firstFrame, bool red) {
    if (!item || !item->getParent() || !batch || !animation) {
        logError("ForeGroupLayer: no sparkle for item %p (batch %p)", static_cast<void*>(item),
                 static_cast<void*>(batch));
        return;
    }
    Sprite* sparkle = Sprite::createWithSpriteFrameName(firstFrame);
    if (!sparkle) return;
    // The item's position is relative to its parent, so it goes through world space into this
    // layer's. Without scaling, an item at x 20 in a parent at world x 100 is at world x 120; in a
    // layer at world x -300 that becomes 420. The batch takes the same coordinates because it is
    // never moved from the layer's origin here.
    const Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition());
    sparkle->setPosition(convertToNodeSpace(world));
    batch->addChild(sparkle);
    // The batch holds the sprite until the clean-up step: a sparkle whose actions are
    // stopped early (its segment cleaned up) is freed with the batch, never leaked.
    auto cleanup = CallFuncN::create([this, red](Node* s) {
        if (red) postRedDisasppearSprite(s);
        else postItemDisasppearSprite(s);
    });
    // The callback comes after the animation in the sequence, so the sprite is removed only once
    // its frames have played.
    sparkle->runAction(Sequence::create(Animate::create(animation), cleanup));
    resumeSchedulerAndActions();
}

// Removing the sprite from its batch gives up the batch's hold on it; a null sprite is ignored.
void ForeGroupLayer::postSparkle(Node* sprite) {
    if (sprite) sprite->removeFromParent(true);
}

void ForeGroupLayer::onNodeLoaded(Node* node, NodeLoader* loader) {
    (void)node;
    (void)loader;
}

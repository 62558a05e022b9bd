// The hero's life cycle, node tree, state machine and visuals.
#include "hero/Zephyx.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/PropertyList.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WeakNodeRef.h"
#include "config/GameIds.h"
#include "hero/ActionSuperJump.h"
#include "hero/AddActionArgsEvent.h"
#include "hero/MaskNode.h"
#include "hero/MaskNodeLoader.h"
#include "hero/ZephyxNode.h"
#include "hero/ZephyxNodeLoader.h"
#include "objects/EffectMgr.h"

using namespace engine;

namespace {
// The index is the animation type, so the order must not change. Types 0 and 14 have no name, and
// "ballon" stands at 8, 9 and 11.
const char* const kAnimaNames[kZephyxAnimaCount + 1] = {
    nullptr, "idle", "run", "run_flip", "boost", "steer", "jump", "steer_flip", "ballon",
    "ballon", "ballon_back", "ballon", "fall", "tumble", nullptr, "documents", "docujump",
    "umbrella"};
constexpr size_t kMaxAnimateNameLength = 19;
}  // namespace

// Valid types run from 1 to kZephyxAnimaCount. Callers must expect nullptr for type 14 too, since
// its table entry is empty.
const char* zephyxAnimaName(int type) {
    if (type < 1 || type > kZephyxAnimaCount) return nullptr;
    return kAnimaNames[type];
}

// --- life cycle ---------------------------------------------------------------------------

Zephyx* Zephyx::create() { return createAutoreleased(new Zephyx(), &Zephyx::init); }

Zephyx::~Zephyx() {
    // The fields release the visual node, the masks, the dictionaries and the backup.
    NotificationCenter::getInstance()->removeAllObservers(this);
}

// The order of the steps matters. The argument dictionary is loaded first, then lengthened by the
// character's abilities, and the item bonuses come last, after InitBuffConf, because items of type
// "buff" go to ModifyBuffTimeArgByItem. Only a failure of the base class makes this return false.
bool Zephyx::init() {
    if (!GameObject::init()) return false;
    registerObservers();
    speedX_ = 0;
    setGameObjectType(kGameObjectZephyx);
    stateType_ = kZephyxStateWaiting;
    // Set before addCharacterActionArgs, which looks up the abilities by this value.
    avatarType_ = kZephyxAvatarDriver;
    itemLevels_ = Dictionary::create();

    initActionArgs();
    log("1 totalTime(%f), totalDistance(%f), keepBloomTime(%f)",
        getActionArgs("actionVoltraBloom", "totalTime"),
        getActionArgs("actionVoltraBloom", "totalDistance"),
        getActionArgs("actionVoltraBloom", "keepBloomTime"));
    addCharacterActionArgs();
    log("2 totalTime(%f), totalDistance(%f), keepBloomTime(%f)",
        getActionArgs("actionVoltraBloom", "totalTime"),
        getActionArgs("actionVoltraBloom", "totalDistance"),
        getActionArgs("actionVoltraBloom", "keepBloomTime"));
    writeDiagnosticArgs();

    setAnchorPoint(Vec2(0.5f, 0.5f));
    loadVisuals();
    // Runs after loadVisuals, because it hangs the loaded visual node under the jump node.
    buildNodeTree();
    if (zephyxNode_) EffectMgr::instance()->addEffectToNode(zephyxNode_.get());
    InitBuffConf();
    ModifyArgsByItem();
    firstEnter_ = true;
    return true;
}

void Zephyx::registerObservers() {
    NotificationCenter* nc = NotificationCenter::getInstance();
    // The destructor removes these observers, so the handlers never outlive the hero.
    nc->addObserver(this, kEventChangeAvatar, [this](Ref* p) { onChangeAvatar(p); });
    nc->addObserver(this, kEventAddActionArgs, [this](Ref* p) { onAddActionArgs(p); });
    nc->addObserver(this, kEventSetitemLevel, [this](Ref* p) { onSetItemLevel(p); });
}

void Zephyx::writeDiagnosticArgs() {
    std::string dir = FileUtils::getInstance()->getWritablePath();
    log("writable path: %s", dir.c_str());
    if (!actionArgs_) return;
    // dir already ends with '/'.
    std::string path = dir + "test.plist";
    // Every run rewrites the copy; when it would write what the file already holds, the
    // write is left out. It is a diagnostic copy, not the player's data: replaced without
    // waiting for the disk, which would cost the run's first frame a millisecond.
    static std::string lastPath, lastText;
    std::string text, error;
    if (!PropertyList::serialize(actionArgs_.get(), &text, &error)) {
        logError("could not write %s: %s", path.c_str(), error.c_str());
        return;
    }
    // The texts are compared with the last successful write of this process. The size test also
    // notices a file that was deleted or changed in length since then, but not an edit that kept
    // the length.
    if (path == lastPath && text == lastText && FileUtils::getInstance()->getFileSize(path) == static_cast<long long>(text.size()))
        return;
    if (!FileUtils::getInstance()->replaceFile(path, text)) {
        logError("could not write %s", path.c_str());
        return;
    }
    // Remembered only after a successful write, so a failed one is tried again by the next hero.
    lastPath = path;
    lastText = text;
}

void Zephyx::loadVisuals() {
    ZephyxNode* visual = ZephyxNodeLoader::load("ccb/character_zephyx_.ccbi");
    ENGINE_ASSERT(visual != nullptr, "create zephyx node fail!");
    zephyxNode_ = visual;

    shieldMask_ = MaskNodeLoader::load("ccb/shield_mask.ccbi");
    ENGINE_ASSERT(shieldMask_ != nullptr, "load maskNode fails");
    yueLaoMask_ = MaskNodeLoader::load("ccb/yuelao_mask.ccbi");
    ENGINE_ASSERT(yueLaoMask_ != nullptr, "load yueLaoMaskNode_ fails");
    doubleScoreMask_ = MaskNodeLoader::load("ccb/doubleScoreMask.ccbi");
    ENGINE_ASSERT(doubleScoreMask_ != nullptr, "load doubleScoreMaskNode_ fails");

    if (!zephyxNode_) {
        // Masks need the visual node to hang on; without it they are simply not shown.
        logError("Zephyx: no visual node, the masks are not attached");
        return;
    }
    Vec2 at = spritePosition();
    if (shieldMask_) {
        zephyxNode_->addChild(shieldMask_.get(), 1);
        hideMaxkNode();
    }
    if (yueLaoMask_) {
        // Order -1 places the glow behind siblings of order 0, while the shield and the
        // double-score sign use 1 and lie in front.
        zephyxNode_->addChild(yueLaoMask_.get(), -1);
        yueLaoMask_->setVisible(false);
        yueLaoMask_->setPosition(at);
    }
    if (doubleScoreMask_) {
        zephyxNode_->addChild(doubleScoreMask_.get(), 1);
        doubleScoreMask_->setVisible(false);
        doubleScoreMask_->setPosition(at);
    }
}

void Zephyx::buildNodeTree() {
    // Created even when the visual node failed to load, because the phases run their actions on
    // the jump node without testing it.
    jumpNode_ = Node::create();
    if (zephyxNode_) jumpNode_->addChild(zephyxNode_.get());
    adjustNode_ = Node::create();
    adjustNode_->addChild(jumpNode_);
    addChild(adjustNode_);
}

// Swaps only the reference. The new node is not placed under the jump node here, and the masks
// stay children of the old one.
void Zephyx::setZephyxNode(ZephyxNode* node) { zephyxNode_ = node; }

void Zephyx::onEnter() {
    GameObject::onEnter();
    // The start below belongs to the first entry only. Without this test, entering the scene again
    // would throw a flying hero back to waiting.
    if (!firstEnter_) return;
    restartSway();
    stateToWaiting();
    // The bonus goes through the notification, so this hero's own onAddActionArgs receives it and
    // lengthens the balloon phase by 2 seconds.
    NotificationCenter::getInstance()->postNotification(
        kEventAddActionArgs, AddActionArgsEvent::create("actionVoltraBloom", 2));
    firstEnter_ = false;
    resetVerticalBookkeeping();
}

// --- helpers for the transitions ---------------------------------------------------------

// Every phase of the flight begins alike: what the last one ran stops, and the new one reads
// its numbers from the action the last one named. Returns that action's name.
std::string Zephyx::enterPhase(ZephyxStateType state) {
    // Leaving the launch early (an item cut it short) must not leave its shield showing.
    if (stateType_ == kZephyxStateBegin) hideMaxkNode();
    // This also drops the pending callbacks of the last phase, so an interrupted phase cannot call
    // its own follow-up transition later.
    jumpNode_->stopAllActions();
    if (zephyxNode_) zephyxNode_->stopAllActions();
    stateType_ = state;
    // Returned by value, so the name stays good after the caller stores the following action in
    // nextActionName_.
    return nextActionName_;
}

FiniteTimeAction* Zephyx::animAction(const std::string& name) {
    // Held weakly for the same reason as call() below.
    return CallFunc::create([hero = WeakNodeRef(this), name]() {
        if (auto* alive = static_cast<Zephyx*>(hero.get())) alive->runTimelineAnimate(alive->zephyxNode_.get(), name.c_str());
    });
}

// The next phase of the hero's flight, run by an action on one of his own nodes. It holds
// him weakly: an action that outlives him (its node kept by someone else) does nothing.
static CallFunc* call(Zephyx* z, void (Zephyx::*fn)()) {
    return CallFunc::create([hero = WeakNodeRef(z), fn]() {
        if (auto* alive = static_cast<Zephyx*>(hero.get())) (alive->*fn)();
    });
}

// Gives the origin when there is no visual node or no sprite, so callers can place masks and
// effects without testing first.
Vec2 Zephyx::spritePosition() const {
    Sprite* sprite = zephyxNode_ ? zephyxNode_->getZephyxSprite() : nullptr;
    return sprite ? sprite->getPosition() : Vec2();
}

static float winHeight() { return Director::getInstance()->getWinSize().height; }

// --- state machine -----------------------------------------------------------------------

void Zephyx::stateToWaiting() {
    log("Zephyx::stateToWaiting");
    enterPhase(kZephyxStateWaiting);
    nextActionName_ = "actionInitBoost";
    // The launch starts after 3 seconds and reads its numbers from "actionInitBoost", named just
    // above.
    jumpNode_->runAction(Sequence::create(DelayTime::create(3.0f), call(this, &Zephyx::stateWaitingToBegin)));
}

void Zephyx::stateWaitingToBegin() {
    log("Zephyx::stateWaitingToBegin");
    // Guide items come before the arguments are read, so whatever they change in the launch entry
    // already counts for this launch.
    procAllGuideItem();
    const std::string action = enterPhase(kZephyxStateBegin);
    setZephyxAnimaType(kZephyxAnimaBoost);
    // getActionTime, unlike getActionArgs, never returns zero or less, so the climb below has a
    // usable duration even when the entry is missing.
    float totalTime = getActionTime(action, "totalTime");
    float totalDistance = getActionArgs(action, "totalDistance");
    float particleTime = getActionArgs(action, "particleTime");
    const String* nameText = getActionArgsStr(action, "animateName");
    std::string animateName = nameText && nameText->length() ? nameText->getString() : "boost";
    // Names longer than 19 characters are cut, and a cut name may then match no entry of
    // kAnimaNames.
    if (animateName.size() > kMaxAnimateNameLength) animateName.resize(kMaxAnimateNameLength);
    Dictionary* entry = getActionDict(action);
    log("%s: %s", action.c_str(), entry ? PropertyList::describe(entry).c_str() : "(none)");
    log("totalTime(%f), totalDistance(%f), particleTime(%f), animateName(%s)", totalTime,
        totalDistance, particleTime, animateName.c_str());

    // Only stores the heights and times; fireAdjust in the sequence below sets the phase that
    // starts them. In a window 960 high the target is 720 and the settle height 480.
    setAdjustInfo(winHeight() * 3 / 4, winHeight() / 2, totalTime, 0.3f);
    // The steps run in this order: the picture and the camera adjustment start, the climb lasts
    // totalTime, then the shield goes and the rising phase begins. hideMaxkNode leaves the shield
    // on if its buff is still active.
    jumpNode_->runAction(Sequence::create(animAction(animateName), call(this, &Zephyx::fireAdjust),
                                          MoveBy::create(totalTime, Vec2(0, totalDistance)),
                                          call(this, &Zephyx::hideMaxkNode),
                                          call(this, &Zephyx::stateToRasing)));
    // Read when the climb ends: stateToRasing gets this name from enterPhase and takes its jump
    // numbers from that entry.
    nextActionName_ = "actionCoinJump";
    if (particleTime > 0 && zephyxNode_) {
        Sprite* sprite = zephyxNode_->getZephyxSprite();
        // The effect sits a fifth of the sprite's height below its position, so a sprite 100 high
        // gives an offset of 20.
        float lower = sprite ? sprite->getContentSize().height / 5 : 0;
        EffectMgr::instance()->AddFollowEffect(zephyxNode_.get(), spritePosition() - Vec2(0, lower),
                                               "effectInitJump", particleTime);
    }
    // Must follow enterPhase, which hides the shield when the state being left was already the
    // launch.
    showMaxkNode();
}

void Zephyx::stateToRasing() {
    log("Zephyx::stateToRasing");
    const std::string action = enterPhase(kZephyxStateRasing);
    float totalTime = getActionTime(action, "totalTime");
    float jumpHeight = getActionArgs(action, "jumpHeight");
    float totalDist = getActionArgs(action, "totalDist");
    SuperJumpBy* jump = SuperJumpBy::create(totalTime, Vec2(0, totalDist), jumpHeight);
    const char* anim = "jump";
    if (IsBuffExist(kDocumentsBuffId)) {
        log("kDocumentsBuffId");
        anim = "docujump";
    }
    // Two branches run side by side. The first carries the whole jump and ends in
    // stateFallingToDeath; the second waits for the peak and only switches the state and picture
    // to falling. If the peak comes at 0.5 s of a 1.2 s jump, he looks like falling from 0.5 s and
    // dies at 1.2 s, unless another phase starts and stops both branches.
    jumpNode_->runAction(Spawn::create(
        Sequence::create(animAction(anim), jump, call(this, &Zephyx::stateFallingToDeath)),
        Sequence::create(DelayTime::create(jump->getMaxYTime()),
                         call(this, &Zephyx::stateRasingToFalling))));
    nextActionName_ = "actionDeath";
}

// Does not use enterPhase, because that would stop the jump node and with it the branch that still
// has to reach stateFallingToDeath.
void Zephyx::stateRasingToFalling() {
    log("Zephyx::stateRasingToFalling");
    if (zephyxNode_) zephyxNode_->stopAllActions();   // the jump itself goes on
    stateType_ = kZephyxStateFalling;
    const char* anim = "fall";
    // The documents buff is tested first, so it decides the picture when the umbrella buff is
    // active as well.
    if (IsBuffExist(kDocumentsBuffId)) {
        log("kDocumentsBuffId, falling");
        anim = "documents";
    } else if (IsBuffExist(kUmbrellaBuffId)) {
        anim = "umbrella";
    }
    runTimelineAnimate(zephyxNode_.get(), anim);
    nextActionName_ = "actionDeath";
}

void Zephyx::stateFallingToDeath() {
    log("Zephyx::stateFallingToDeath");
    Audio::getInstance()->playEffect("Dead.mp3");
    jumpNode_->stopAllActions();
    // The rising phase has left "actionDeath" here. Under a name without an entry, the distance
    // would read 0 and the time would fall back to kMinPhaseTime.
    const std::string action = nextActionName_;
    float deathTime = getActionTime(action, "deathTime");
    // Used as a vertical offset with its sign, so the entry needs a negative value to move him
    // down.
    float fallDistance = getActionArgs(action, "fallDistance");
    stateType_ = kZephyxStateDeath;
    setZephyxAnimaType(kZephyxAnimaTumble);
    jumpNode_->runAction(Sequence::create(animAction("tumble"),
                                          MoveBy::create(deathTime, Vec2(0, fallDistance)),
                                          call(this, &Zephyx::onWaitSave)));
}

void Zephyx::stateNormalToBallon() {
    log("Zephyx::stateNormalToBallon");
    const std::string action = enterPhase(kZephyxStateBallon);
    float keepBloomTime = getActionTime(action, "keepBloomTime");
    float totalDistance = getActionArgs(action, "totalDistance");
    float totalTime = getActionTime(action, "totalTime");
    // keepBloomTime is the length of the climb, while totalTime only says when "ballon_back"
    // starts. With 4 and 3 seconds the picture changes one second before the climb ends. If
    // totalTime were longer than keepBloomTime, stateToRasing would stop the actions before the
    // change.
    jumpNode_->runAction(Spawn::create(
        Sequence::create(animAction("ballon"), MoveBy::create(keepBloomTime, Vec2(0, totalDistance)),
                         call(this, &Zephyx::stateToRasing)),
        Sequence::create(DelayTime::create(totalTime), animAction("ballon_back"))));
    nextActionName_ = "actionCoinJump";
}

void Zephyx::stateNormalToInvincible() {
    log("Zephyx::stateNormalToInvincible");
    const std::string action = enterPhase(kZephyxStateInvincible);
    float totalTime = getActionTime(action, "totalTime");
    float totalDistance = getActionArgs(action, "totalDistance");
    float particleTime = getActionArgs(action, "particleTime");
    const String* particleName = getActionArgsStr(action, "particleName");
    setAdjustInfo(winHeight() * 3 / 4, winHeight() / 2, totalTime, 0.3f);
    jumpNode_->runAction(Spawn::create(
        Sequence::create(animAction("boost"), call(this, &Zephyx::fireAdjust),
                         MoveBy::create(totalTime, Vec2(0, totalDistance)),
                         call(this, &Zephyx::stateToRasing)),
        DelayTime::create(1.5f)));
    nextActionName_ = "actionCoinJump";
    // The effect name comes from the action entry, so a missing or empty one means no effect,
    // while the flight itself goes on.
    if (particleTime > 0 && zephyxNode_ && particleName && particleName->length()) {
        EffectMgr::instance()->AddFollowEffect(zephyxNode_.get(), spritePosition() - Vec2(0, 17.2f),
                                               particleName->getCString(), particleTime);
    }
}

void Zephyx::hitFalling() {
    log("Zephyx::hitFalling");
    // Which entry is read depends on the phase that was hit. Unless setNextActionName changed it,
    // the name is "actionCoinJump" in the launch, balloon and invincible phases and "actionDeath"
    // while rising or falling.
    const std::string action = enterPhase(kZephyxStateFalling);
    float fallTime = getActionTime(action, "fallTime");
    float fallDistance = getActionArgs(action, "fallDistance");
    // With a height of 0 the single jump has no arc and is a straight move by fallDistance.
    jumpNode_->runAction(Sequence::create(animAction("fall"),
                                          JumpBy::create(fallTime, Vec2(0, fallDistance), 0, 1),
                                          call(this, &Zephyx::stateNormalToDeath)));
}

// Uses a fixed fall of 500 in 1.5 seconds rather than an action entry, so it does not depend on
// nextActionName_.
void Zephyx::stateNormalToDeath() {
    log("Zephyx::stateNormalToDeath");
    Audio::getInstance()->playEffect("Dead.mp3");
    jumpNode_->stopAllActions();
    stateType_ = kZephyxStateDeath;
    setZephyxAnimaType(kZephyxAnimaTumble);
    jumpNode_->runAction(Sequence::create(animAction("tumble"), MoveBy::create(1.5f, Vec2(0, -500)),
                                          call(this, &Zephyx::onWaitSave)));
}

void Zephyx::onWaitSave() {
    log("Zephyx::onWaitSave");
    jumpNode_->stopAllActions();
    // The layer decides what follows. Without one he stays in the death state with no action
    // running on the jump node.
    if (gameLayer_) gameLayer_->waitSave(this);
}

void Zephyx::onGameOver() {
    log("Zephyx::onGameOver");
    stateType_ = kZephyxStateGameOver;
    float w = getZephyxWorldPos().y;
    // The current world height is the target and -1000 the settle height, with no hold time, over
    // 1 second. The delay before gameOver below is also 1 second, so the two should be changed
    // together.
    setAdjustInfo(w, -1000, 1, 0);
    fireAdjust();
    jumpNode_->runAction(Sequence::create(animAction("tumble"), DelayTime::create(1.0f),
                                          call(this, &Zephyx::gameOver)));
}

void Zephyx::gameOver() {
    log("Zephyx::gameOver");
    if (gameLayer_) gameLayer_->gameOver();
}

bool Zephyx::canCollsionWithOther() const {
    return stateType_ != kZephyxStateDeath && stateType_ != kZephyxStateWaiting;
}

// --- visuals and masks -------------------------------------------------------------------

void Zephyx::runTimelineAnimate(Node* node, const char* name) {
    if (!name) return;
    // The first match wins, so "ballon" always records type 8, never 9 or 11. A name that is not
    // in the table leaves the type as it was but is still passed to the visual node.
    for (int type = 1; type <= kZephyxAnimaCount; ++type) {
        const char* entry = kAnimaNames[type];
        if (entry && std::string(entry) == name) {
            setZephyxAnimaType(type);
            break;
        }
    }
    if (zephyxNode_) zephyxNode_->runTimelineAnimate(node, name);
}

bool Zephyx::isRunningTimelineAnimate() const {
    return zephyxNode_ ? zephyxNode_->isRunningTimelineAnimate() : false;
}

void Zephyx::hideMaxkNode() {
    // The mask shows exactly while a shield protects him: a shield buff keeps it on.
    if (shieldMask_ && !IsBuffExist(kScoreFactorShiledBuffId)) shieldMask_->setVisible(false);
}

void Zephyx::showMaxkNode() {
    if (!shieldMask_ || !zephyxNode_) return;
    // Placed anew each time it is shown, because the mask hangs on the visual node and does not
    // follow the sprite's own position.
    shieldMask_->setPosition(spritePosition());
    shieldMask_->setVisible(true);
}

void Zephyx::playDoubleScoreMask() {
    // The first child of the mask is the sign that fades, so a mask without children has nothing
    // to play.
    if (!doubleScoreMask_ || !zephyxNode_ || doubleScoreMask_->getChildrenCount() == 0) return;
    Node* sign = doubleScoreMask_->getChildren().front();
    // Stops a fade that is still running; otherwise its callback would hide the mask in the middle
    // of the new flash.
    sign->stopAllActions();
    Sprite* sprite = zephyxNode_->getZephyxSprite();
    Vec2 p = spritePosition();
    float spriteWidth = sprite ? sprite->getContentSize().width : 0;
    p.y += sign->getContentSize().width / 2 + spriteWidth / 2;
    doubleScoreMask_->setPosition(p);
    doubleScoreMask_->setVisible(true);
    sign->setOpacity(255);   // a restarted flash fades again from full
    sign->runAction(Sequence::create(FadeOut::create(1.0f), call(this, &Zephyx::postPlayDoubleScoreMask)));
    // Actions do not advance on a paused node, so a paused sign would neither fade nor reach the
    // callback that hides the mask.
    sign->resumeSchedulerAndActions();
}

void Zephyx::postPlayDoubleScoreMask() {
    if (doubleScoreMask_) doubleScoreMask_->setVisible(false);
}

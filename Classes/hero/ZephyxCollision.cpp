// The hero's side of touching an item: coins and their worth, jumps, boosts, hits, buffs.
// The item's own reaction (spent, sparkle, sound) runs after this one.
#include "config/Task.h"
#include "config/TaskManager.h"
#include "engine/base/Log.h"
#include "hero/Zephyx.h"
#include "config/GameIds.h"
#include "objects/CoinKind.h"

using namespace engine;

// 0 marks an unknown type. collideWithCoin then pays nothing but still steps the task and throws
// the hero up.
int Zephyx::coinWorth(int coinType) {
    switch (coinType) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 5;    // red envelope
    case 4: return 10;
    default: return 0;
    }
}

void Zephyx::stepTask(int id, const char* missMessage) {
    Task* task = TaskManager::getInstance()->getTaskByid(id);
    if (!task) {
        ENGINE_ASSERT(false, missMessage);
        return;
    }
    task->step(nullptr);
}

// Coins and gods throw a rising or falling hero into a new jump; with documents stuck on
// him it is the documents jump.
void Zephyx::throwUpAfterPickUp() {
    // In the other states, such as the launch, the balloon or the invincible boost, a pick-up must
    // not break off the current motion.
    if (stateType_ != kZephyxStateRasing && stateType_ != kZephyxStateFalling) return;
    setNextActionName(IsBuffExist(kDocumentsBuffId) ? "actionDocumentsJump" : "actionCoinJump");
    stateToRasing();
}

void Zephyx::collideWithCoin(ItemObject* item) {
    // Lets swayStep lift the hero while he rises instead of letting him sink; swayStep clears the
    // flag when the lift is done.
    swayBoost_ = true;
    auto* coin = dynamic_cast<CoinKind*>(item);
    if (!coin) {
        ENGINE_ASSERT(false, "Zephyx::handleCollisionWith,dynamic_cast from gameObject to coin fail! ");
        return;
    }
    const int worth = coinWorth(coin->getCoinType());
    if (worth != 0) {
        float factor = 1;
        // The doubling wins if both buffs are in the store. Without either one the factor stays 1.
        if (IsBuffExist(kDoubleScoreBuffId)) factor = getBuffNumber(kDoubleScoreBuffId, "scoreFactor", 1);
        else if (IsBuffExist(kScoreReduceBuffId)) factor = getBuffNumber(kScoreReduceBuffId, "scoreFactor", 1);
        if (factor > 1) playDoubleScoreMask();
        // Adding 0.5 before the cut rounds to the nearest whole coin. With factor 0.7 a coin worth
        // 1 gives 0.7 + 0.5 = 1.2, so 1, where a plain cut would pay nothing; one worth 10 gives
        // 7.5, so 7.
        onCoinsUpdate(coins_ + static_cast<int>(worth * factor + 0.5f));
    }
    stepTask(kTaskCoins.id, "taskCoin miss?");
    throwUpAfterPickUp();
}

void Zephyx::handleCollisionWith(GameObject* other, void* data) {
    (void)data;
    ItemObject* item = dynamic_cast<ItemObject*>(other);
    // An item that has already been hit is skipped, so overlapping it for several frames counts
    // once.
    if (!item || item->getAlreadyCollised()) return;
    // The run is over: a pick-up during the glide off screen must not relaunch him.
    if (stateType_ == kZephyxStateGameOver) return;
    const GameObjectType kind = item->getGameObjectType();
    // Both flags hold the state from before the item acted. Cases that may change the state and
    // then test it again must read stateType_ itself.
    const bool rising = stateType_ == kZephyxStateRasing;
    const bool falling = stateType_ == kZephyxStateFalling;

    switch (kind) {
    case kGameObjectCoin: collideWithCoin(item); break;
    case kGameObjectSilverVoltra:
        stepTask(kTaskSilverVoltra.id, "taskSilverVoltra miss?");
        // The task counts the touch in every state that gets here; only the boost depends on
        // rising or falling.
        if (rising || falling) {
            setNextActionName("actionSilverVoltraBoost");
            stateNormalToInvincible();
        }
        break;
    case kGameObjectGoldVoltra:
        stepTask(kTaskGoldVoltra.id, "taskGoldVoltra miss?");
        // Unlike the silver one, this also works on a hero already in the balloon state.
        if (rising || falling || stateType_ == kZephyxStateBallon) {
            setNextActionName("actionVoltraBloom");
            stateNormalToBallon();
        }
        break;
    case kGameObjectVoltraLogo:
        log("kGameObjectVoltraLogo in Zephyx::handleCollisionWith");
        setNextActionName("actionLogoBoost");
        stateNormalToInvincible();
        break;
    case kGameObjectMaleBoss:
    case kGameObjectFemaleBoss:
        // A rising hero who cannot be hurt passes the boss without effect. Falling onto a boss
        // bounces him whether shielded or not.
        if (rising && canHurt()) {
            setNextActionName("actionHitFall");
            hitFalling();
        } else if (falling) {
            setNextActionName("actionCoinJump");   // he bounces off the boss
            stateToRasing();
        }
        break;
    case kGameObjectDesk:
    case kGameObjectScreen:
        // Desk, screen, keyboard and springbed act only from above: a rising hero goes through
        // them.
        if (falling) {
            setNextActionName("obstacleDeskJump");
            stateToRasing();
        }
        break;
    case kGameObjectKeyboard:
        if (falling) {
            setNextActionName("obstacleKeyboardJump");
            stateToRasing();
        }
        break;
    case kGameObjectSpringbed:
        if (falling) {
            setNextActionName("obstacleSpringbedJump");
            stateToRasing();
        }
        break;
    case kGameObjectYueLao:
    case kGameObjectCaiShen:
    case kGameObjectFuXing:
        // The god's jump first, then its buff; a god always ends in the coin jump.
        throwUpAfterPickUp();
        AddItemBuff(kind);
        // Read afresh because AddItemBuff can end a running attraction, whose deleteBuff starts a
        // jump of its own. The first throw may have been the documents jump; by now that buff is
        // cleared.
        if (stateType_ == kZephyxStateRasing || stateType_ == kZephyxStateFalling) {
            setNextActionName("actionCoinJump");
            stateToRasing();
        }
        break;
    case kGameObjectDocuments:
        if (canHurt()) {
            // Documents and umbrella cancel each other: the one picked up ends the other and does
            // not start its own buff.
            if (IsBuffExist(kUmbrellaBuffId)) deleteBuff(kUmbrellaBuffId);
            else AddItemBuff(kind);
        }
        setNextActionName("actionCoinJump");
        stateToRasing();
        break;
    case kGameObjectGarbageFood:
    case kGameObjectRedBomb:
        // A hero who cannot be hurt skips AddItemBuff altogether, so his running buffs survive the
        // touch; the jump follows regardless.
        if (canHurt()) AddItemBuff(kind);
        setNextActionName("actionCoinJump");
        stateToRasing();
        break;
    case kGameObjectUmbrella:
        // No canHurt test here: the umbrella also works for a shielded hero.
        if (IsBuffExist(kDocumentsBuffId)) deleteBuff(kDocumentsBuffId);
        else AddItemBuff(kind);
        setNextActionName("actionCoinJump");
        stateToRasing();
        break;
    default:
        // The jet and the big gods have buff rows but no case here; their buffs start through
        // procOneGuideItem.
        log("error: gameObject:%d invalid in Zephyx::handleCollisionWith", kind);
        break;
    }
}

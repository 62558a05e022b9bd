#pragma once
// The hero. A world object that the run's layer creates, adds and steps every frame.
// His flight is a chain of phases (actions on the jump node) whose parameters come from
// the action-argument dictionary under the next action name; the end of each phase calls
// the next transition. The node tree: hero -> adjust node (sway) -> jump node (the climb)
// -> visual node (ZephyxNode, with the three masks as its children).
#include <string>
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "hero/ZephyxListener.h"
#include "hero/ZephyxTypes.h"
#include "objects/GameObj.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
class Touch;
struct Acceleration;
}
class MaskNode;
class ZephyxNode;

class Zephyx : public GameObject {
public:
    static Zephyx* create();
    ~Zephyx() override;
    bool init() override;
    void onEnter() override;
    void update(float dt) override;      // the per-frame step, called by the run's layer
    const char* getClassName() const override { return "Zephyx"; }

    void handleCollisionWith(GameObject* other, void* data) override;
    engine::Rect getBoundingBox() override;
    engine::Vec2 getRealPos() override;
    engine::Node* getEsortTarget() override;   // his sprite: coins fly to it
    // While he crosses a screen edge he is drawn twice: where he is, and where he comes
    // back in on the other side (the wrap of his position is unchanged).
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld,
               uint8_t parentOpacity) override;
    float getWrapCopyShift();   // 0, or how far right (+) or left (-) the second picture lies

    // --- properties --------------------------------------------------------------------
    virtual ZephyxStateType getZephyxStateType() const { return stateType_; }
    virtual void setZephyxStateType(ZephyxStateType s) { stateType_ = s; }
    virtual ZephyxStateType getCollsionState() const { return collisionState_; }
    virtual void setCollsionState(ZephyxStateType s) { collisionState_ = s; }
    virtual ZephyxAvatarType getZephyxAvatarType() const { return avatarType_; }
    virtual void setZephyxAvatarType(ZephyxAvatarType t) { avatarType_ = t; }
    virtual ZephyxNode* getZephyxNode() const { return zephyxNode_.get(); }
    virtual void setZephyxNode(ZephyxNode* node);
    virtual float getZephyxSpeedX() const { return speedX_; }
    virtual void setZephyxSpeedX(float v) { speedX_ = v; }
    // The run's layer, as the listener of what the hero reports.
    virtual ZephyxListener* getGameLayer() const { return gameLayer_; }
    virtual void setGameLayer(ZephyxListener* layer) { gameLayer_ = layer; }
    virtual const std::string& getNextActionName() const { return nextActionName_; }
    virtual void setNextActionName(const std::string& name) { nextActionName_ = name; }
    virtual int getCoins() const { return coins_; }
    virtual void setCoins(int v) { coins_ = v; }
    virtual int getScore() const { return score_; }
    virtual void setScore(int v) { score_ = v; }
    virtual int getSaves() const { return saves_; }
    virtual void setSaves(int v) { saves_ = v; }

    // --- state machine -----------------------------------------------------------------
    void stateToWaiting();
    void stateWaitingToBegin();
    void stateToRasing();
    void stateRasingToFalling();
    void stateFallingToDeath();
    void stateNormalToBallon();
    void stateNormalToInvincible();
    void hitFalling();
    void stateNormalToDeath();
    void onWaitSave();
    void onGameOver();
    void gameOver();
    bool canCollsionWithOther() const;
    bool canHurt();

    // --- visuals and masks -------------------------------------------------------------
    void runTimelineAnimate(engine::Node* node, const char* name);
    bool isRunningTimelineAnimate() const;
    void setZephyxAnimaType(ZephyxAnimaType type) { animaType_ = type; }
    ZephyxAnimaType getZephyxAnimaType() const { return animaType_; }
    void hideMaxkNode();
    void showMaxkNode();
    void playDoubleScoreMask();
    void postPlayDoubleScoreMask();
    MaskNode* getShieldMask() const { return shieldMask_.get(); }
    MaskNode* getYueLaoMask() const { return yueLaoMask_.get(); }
    MaskNode* getDoubleScoreMask() const { return doubleScoreMask_.get(); }

    // --- motion, input and camera ------------------------------------------------------
    float getMoveDistanceY(float dt) const { (void)dt; return moveDistanceY_; }
    engine::Vec2 getZephyxWorldPos() const;
    void procUserInput(float speed);
    void didAccelerate(const engine::Acceleration& a);
    void ccToucheBegan(engine::Touch* touch, void* event);
    void setAdjustInfo(float targetY, float settleY, float totalTime, float holdTime);
    void fireAdjust() { adjustInfo_.phase = 1; }
    const stAdjustNodeInfo& getAdjustInfo() const { return adjustInfo_; }
    void setSwayBoost(bool v) { swayBoost_ = v; }
    bool getSwayBoost() const { return swayBoost_; }
    engine::Node* getAdjustNode() const { return adjustNode_; }
    engine::Node* getJumpNode() const { return jumpNode_; }
    void onCoinsUpdate(int coins);
    void onScoreUpdate(int score);
    static void setSwayLevel(float v);   // tests
    // A new hero's adjust node starts at its rest height; the shared level must say so too.
    static void restartSway();

    // --- action arguments --------------------------------------------------------------
    void initActionArgs();
    float getActionArgs(const std::string& actionName, const std::string& key) const;
    const engine::String* getActionArgsStr(const std::string& actionName,
                                           const std::string& key) const;
    engine::Dictionary* getActionDict(const std::string& actionName) const;
    int modifyActionArgs(const std::string& actionName, float add);
    void addCharacterActionArgs();
    void ModifyArgsByItem();
    void modifyInitBoostActArgsByJetBuff(const std::string& animateName);
    void restoreInitBoostActArgsByJetBuff();
    engine::Dictionary* getActionArgsDict() const { return actionArgs_.get(); }
    engine::Dictionary* getItemLevels() const { return itemLevels_.get(); }
    // A phase duration that is never zero, negative or not a number.
    float getActionTime(const std::string& actionName, const std::string& key) const;
    static constexpr float kMinPhaseTime = 0.05f;

    // --- buffs -------------------------------------------------------------------------
    void InitBuffConf();
    engine::Ref* getItemBuffConfData(int kind, const std::string& key) const;
    void setBuff(int buffType, const std::string& key, engine::Ref* object);
    engine::Ref* getBuffData(int buffType, const std::string& key) const;
    bool IsBuffExist(int buffType) const;
    int AddItemBuff(int kind);
    int deleteBuff(int buffType);
    void ModifyBuffTimeArgByItem(const std::string& itemName, int add);
    void procAllGuideItem();
    int procOneGuideItem(int guideItemType);
    void UpdateBuff();
    engine::Dictionary* getBuffConf() const { return buffConf_.get(); }
    engine::Dictionary* getBuffs() const { return buffs_.get(); }
    // A buff's data value as a number (integers, floats or text such as "2.0f").
    float getBuffNumber(int buffType, const std::string& key, float fallback) const;
    // The worth of a coin of this type before any buff factor (0 for an unknown type).
    static int coinWorth(int coinType);

private:
    Zephyx() = default;
    void loadVisuals();
    void buildNodeTree();
    void registerObservers();
    void writeDiagnosticArgs();
    void resetVerticalBookkeeping();
    std::string enterPhase(ZephyxStateType state);
    engine::FiniteTimeAction* animAction(const std::string& name);
    engine::Vec2 spritePosition() const;
    void swayStep(float dt);
    void horizontalStep(float dt);
    void verticalStep(float dt);
    void scoreStep();
    void onAddActionArgs(engine::Ref* payload);
    void onChangeAvatar(engine::Ref* payload);
    void onSetItemLevel(engine::Ref* payload);
    void startBuffLook(int kind, int id);
    static void setSpriteSize(engine::Sprite* sprite, float factor);
    int startBuffTimer(int kind, int id);
    void cancelBuffTimers(int id);   // removes the pending timers of the buff
    void collideWithCoin(ItemObject* item);
    void throwUpAfterPickUp();
    void stepTask(int id, const char* missMessage);

    ZephyxStateType stateType_ = kZephyxStateWaiting;
    ZephyxStateType collisionState_ = kZephyxStateWaiting;
    ZephyxAvatarType avatarType_ = kZephyxAvatarDriver;
    engine::RefPtr<ZephyxNode> zephyxNode_;
    float speedX_ = 0;
    ZephyxListener* gameLayer_ = nullptr;            // not owned: it owns the hero
    std::string nextActionName_;
    int coins_ = 0, score_ = 0, saves_ = 0;
    engine::RefPtr<engine::Dictionary> buffs_, buffConf_;
    engine::RefPtr<MaskNode> shieldMask_, yueLaoMask_, doubleScoreMask_;
    engine::RefPtr<engine::Dictionary> initBoostArgsBackup_;   // the one owner of the backup
    engine::Node* adjustNode_ = nullptr;         // children of the hero: owned by the tree
    engine::Node* jumpNode_ = nullptr;
    bool swayBoost_ = false;
    float lastJumpY_ = 0;
    float moveDistanceY_ = 0;
    stAdjustNodeInfo adjustInfo_;
    engine::RefPtr<engine::Dictionary> actionArgs_;
    engine::RefPtr<engine::Dictionary> itemLevels_;
    ZephyxAnimaType animaType_ = 0;
    bool firstEnter_ = false;
};

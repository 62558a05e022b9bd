#pragma once
// The layer on which one run is played: it owns the hero, the scrolling scenery, the
// foreground segments and the HUD, and drives them from one per-frame update in a fixed
// order (hero step, scroll, collisions, coin attraction). It relays the hero's news to
// the HUD and carries the death / revive / game-over flow.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

class Zephyx;
class TaskManager;
class ControlLayer;
class ForeGroupLayer;

class GameLayer : public engine::Layer {
public:
    static GameLayer* create();
    ~GameLayer() override;
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    const char* getClassName() const override { return "GameLayer"; }

    virtual int getZephyxLogicDistance() const { return logicDistance_; }
    virtual void setZephyxLogicDistance(int d) { logicDistance_ = d; }
    virtual Zephyx* getZephyx() const { return zephyx_; }
    virtual void setZephyx(Zephyx* z) { zephyx_ = z; }

    // --- input -------------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch) override;   // claims every touch
    void onTouchMoved(engine::Touch* touch) override { (void)touch; }
    void onTouchEnded(engine::Touch* touch) override { (void)touch; }
    void registerWithTouchDispatcher() override;        // priority 0, swallowing
    void didAccelerate(const engine::Acceleration& a) override;
    void keyBackClicked() override;                     // pauses the run

    int getCurLevel() const { return curLevel_; }
    const engine::Vec2& getStartPos() const { return startPos_; }
    ControlLayer* getControlLayer() const { return controlLayer_; }

    // --- HUD relays --------------------------------------------------------------------
    void onCoinsUpdate(int coins);
    void onScoreUpdate(int score);
    void onSavesUpdate(int saves);
    void onUpdateBuffIcon(int tag, bool visible);

    // --- death, revive and the end of the run -----------------------------------------
    void waitSave(engine::Ref* sender);
    void onSave(engine::Ref* sender);
    void onSaveTimeout(engine::Ref* sender);
    void gameOver();

    // --- the world: scenery, segments, collisions, music, level finish ----------------
    void backgroupLoad();
    void backgroupMove(float dy);
    void procPlayerItemCollision();
    bool isNeedProcEortItem();
    void procItemEsort();
    void LoadMusic();
    void onLevelFinish(int level);

    // How many frames scrolled the world, and by how much in all (tests, scripts).
    unsigned long getScrollFrames() const { return scrollFrames_; }
    double getScrolledDistance() const { return scrolledDistance_; }

    static constexpr int kLevelRows = 30;
    static constexpr int kSegmentsPerLevel = 5;

protected:
    GameLayer();

private:
    void addRunTasks();

    int logicDistance_ = 0;
    Zephyx* zephyx_ = nullptr;                // one reference, taken in init()
    engine::Vec2 startPos_;
    engine::RefPtr<engine::Array> backgrounds_;
    engine::RefPtr<engine::Array> decoLayers_;
    engine::RefPtr<engine::Array> foregrounds_;
    TaskManager* taskManager_ = nullptr;
    ForeGroupLayer* foregroundCache_[kLevelRows][kSegmentsPerLevel];
    ControlLayer* controlLayer_ = nullptr;    // a child of this layer
    int curLevel_ = 1;
    unsigned long scrollFrames_ = 0;
    double scrolledDistance_ = 0;
};

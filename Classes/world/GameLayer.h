#pragma once
// The layer on which one run is played: it owns the hero, the scrolling scenery, the
// foreground segments and the HUD, and drives them from one per-frame update in a fixed
// order (hero step, scroll, collisions, coin attraction). It relays the hero's news to
// the HUD and carries the death / revive / game-over flow.
#include <string>
#include <vector>
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "hero/ZephyxListener.h"
#include "hud/DeathNodeListener.h"

namespace engine {
class Scene;
class Sprite;
}

class Zephyx;
class TaskManager;
class ControlLayer;
class ForeGroupLayer;

// Fills a decoration layer with the sprites chosen for background picture index (0..29).
void fillDecorations(engine::Layer* layer, int index);

class GameLayer : public engine::Layer, public ZephyxListener, public DeathNodeListener {
public:
    static GameLayer* create();
    ~GameLayer() override;
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    const char* getClassName() const override { return "GameLayer"; }

    virtual int getZephyxLogicDistance() const { return logicDistance_; }
    virtual void setZephyxLogicDistance(int d) { logicDistance_ = d; }
    virtual Zephyx* getZephyx() const { return zephyx_.get(); }
    virtual void setZephyx(Zephyx* z);   // holds one reference to him

    // --- input -------------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch) override;   // claims every touch
    void onTouchMoved(engine::Touch* touch) override { (void)touch; }
    void onTouchEnded(engine::Touch* touch) override { (void)touch; }
    void registerWithTouchDispatcher() override;        // priority 0, swallowing
    void didAccelerate(const engine::Acceleration& a) override;
    void keyBackClicked() override;                     // pauses the run
    void keyMenuClicked() override;                     // so does a gamepad's Start

    int getCurLevel() const { return curLevel_; }
    const engine::Vec2& getStartPos() const { return startPos_; }
    ControlLayer* getControlLayer() const { return controlLayer_; }

    // --- HUD relays --------------------------------------------------------------------
    void onCoinsUpdate(int coins) override;
    void onScoreUpdate(int score) override;
    void onSavesUpdate(int saves);
    void onUpdateBuffIcon(int tag, bool visible) override;

    // --- death, revive and the end of the run -----------------------------------------
    void waitSave(engine::Ref* sender) override;
    void onSave(engine::Ref* sender) override;
    void onSaveTimeout(engine::Ref* sender) override;
    void gameOver() override;
    // True once the hero's game-over sequence has begun or the coins are banked: no more
    // revives, timeouts or banking.
    bool isRunEnding() const override;

    // --- the world: scenery, segments, collisions, music, level finish ----------------
    void backgroupLoad();
    void backgroupMove(float dy);
    void procPlayerItemCollision();
    bool isNeedProcEortItem();
    void procItemEsort();
    void LoadMusic();
    void loopBackgroundMusic(float dt);     // the one-shot switch to the loop track
    void onLevelFinish(int level);
    void loadNewLevelForegrounds(engine::Ref* object);   // "LoadNewLevelNotify"
    // Between a level-up and the loading of that level's segments.
    bool isLevelFinishPending() const { return levelFinishPending_; }
    // The screen changed size under the level-finish screen: its still picture is taken
    // again, so it shows the run as the new shape shows it.
    void retakeLevelFinishSnapshot();
    float getOpeningLength() const { return openingLength_; }   // seconds, as measured

    // How many frames scrolled the world, and by how much in all (tests, scripts).
    unsigned long getScrollFrames() const { return scrollFrames_; }
    double getScrolledDistance() const { return scrolledDistance_; }

    // --- scenery and segments (GameLayerScenery.cpp, GameLayerSegments.cpp) ---------------
    void moveBackGroundLayers(float dy);
    void loadNextBackground();
    void checkRecycleBackground();          // recycles the lowest picture once it is far down
    void checkLevelUp();                    // the level-up rule of the scroll step
    void loadLevelForegrounds(int level);   // reads the level's five segments into the cache
    void checkAddForeground();              // adds the next segment when the top one runs short
    void loadNextForeground();
    void previewForeground();
    void hideInvalidCoins();
    void hideInvalidForeground();
    engine::Array* getBackgrounds() const { return backgrounds_.get(); }
    engine::Array* getDecoLayers() const { return decoLayers_.get(); }
    engine::Array* getForegrounds() const { return foregrounds_.get(); }
    // The cached segment of a level (1..30) and index (0..4); nullptr when empty.
    ForeGroupLayer* getCachedForeground(int level, int index) const;
    // The level's cache row (0..29) and segment file: levels 11..30 reuse 1..10.
    static int cacheRowOfLevel(int level);
    static const char* foregroundFileName(int level, int index);
    static int clampLevel(int level);       // 1..30, logging a value out of range

    // --- what a run reads, for reading it ahead (RunPreparation) ---------------------
    // Background picture index (0..29) and the decoration files of its row.
    static std::vector<std::string> sceneryFiles(int index);
    static std::vector<std::string> runSoundFiles();
    static const char* openingTrack();
    // The opening track's length, measured once per file (0 when it cannot be read).
    static float openingTrackLength();

    // --- item traversal and the per-frame passes (GameLayerTraversal.cpp) ----------------
    using ItemCallback = void (GameLayer::*)(engine::Node* item, void* segment);
    void traversalSubItems(engine::Node* node, ItemCallback callback, void* segment);
    void initSubItems(engine::Node* item, void* segment);
    void setSubItemsVisible(engine::Node* item, void* segment);
    void setSubItemsUnvisible(engine::Node* item, void* segment);
    void getHightY(engine::Node* item, void* segment);
    void getLowY(engine::Node* item, void* segment);
    void collisionSubItems(engine::Node* item, void* segment);
    void esortSubItems(engine::Node* item, void* segment);
    // Moves next so its lowest item lies gap points above the highest item of below.
    void stackForeground(ForeGroupLayer* below, ForeGroupLayer* next, float gap);

    static constexpr int kLevelRows = 30;
    static constexpr int kSegmentsPerLevel = 5;

protected:
    GameLayer();

private:
    void addRunTasks();
    void releaseCacheRow(int row);
    void cancelSceneryReadAhead();   // GameLayerScenery.cpp
    void addForeground(ForeGroupLayer* segment, int z);
    // Runs callback over the items of the active segments that contain the hero's height.
    void walkSegmentsAtHero(ItemCallback callback, const char* nullLog);
    void placeStartForegrounds();
    bool isActiveForeground(const ForeGroupLayer* segment) const;
    void followMusicSetting();                // plays or pauses the music by "backMusic"
    engine::Sprite* takeSnapshot(engine::Scene* run);   // run's last frame, greyed; or nullptr
    void drawSnapshot();                                 // into snapshotTarget_, when drawn

    int logicDistance_ = 0;
    engine::RefPtr<Zephyx> zephyx_;
    engine::Vec2 startPos_;
    engine::RefPtr<engine::Array> backgrounds_;
    engine::RefPtr<engine::Array> decoLayers_;
    engine::RefPtr<engine::Array> foregrounds_;
    TaskManager* taskManager_ = nullptr;
    engine::RefPtr<ForeGroupLayer> foregroundCache_[kLevelRows][kSegmentsPerLevel];   // empty at first
    ControlLayer* controlLayer_ = nullptr;    // a child of this layer
    int curLevel_ = 1;
    bool coinsBanked_ = false;                // the run's coins went to the balance
    unsigned long scrollFrames_ = 0;
    double scrolledDistance_ = 0;
    float openingLength_ = 0;
    bool levelFinishPending_ = false;
    int pendingLevel_ = 0;
    // The still picture of each level finish is drawn into this one target, made once.
    engine::RefPtr<engine::RenderTexture> snapshotTarget_;
};

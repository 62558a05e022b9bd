#pragma once
// One foreground segment: a layer read from a segment scene file that carries the items
// and obstacles of a stretch of the climb. Segments are cached per level and reused pass
// after pass; each segment draws the pick-up sparkles of its own items.
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "layout/NodeAdaptatorListener.h"

namespace engine {
class Animation;
class AnimationManager;
class Sprite;
class SpriteBatchNode;
}

class ForeGroupLayer : public engine::Layer, public NodeAdaptatorListener {
public:
    static ForeGroupLayer* create();
    ~ForeGroupLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Not adapted: a segment keeps the design frame's layout on every screen, like the whole
    // world, which the run's view (RunView) fits to the screen instead.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    const char* getClassName() const override { return "ForeGroupLayer"; }

    // The level (1..30) of the cache row the segment was loaded for, kept in the user data.
    int getLevel() const;
    void setLevel(int level);

    // --- pick-up sparkles --------------------------------------------------------------
    void addItemDisappearSprite(engine::Node* item);
    void addRedDisappearSprite(engine::Node* item);
    void postItemDisasppearSprite(engine::Node* sprite);
    void postRedDisasppearSprite(engine::Node* sprite);

    // The timelines of the segment's file. The segment keeps its own reference for as long
    // as it is cached, so obstacles holding the manager never see it destroyed while the
    // segment is off the stage (under a pushed scene, or between passes).
    engine::AnimationManager* getAnimationManager() const { return animationManager_.get(); }
    void keepAnimationManager(engine::AnimationManager* manager);

    // Before a cache lets the segment go: one off the stage stops what it and its items
    // still run, and the link from the timeline manager back to it is cut so neither keeps
    // the other.
    void retire();

protected:
    ForeGroupLayer() = default;

private:
    void addSparkle(engine::Node* item, engine::SpriteBatchNode* batch, engine::Animation* animation,
                    const char* firstFrame, bool red);
    void postSparkle(engine::Node* sprite);

    engine::RefPtr<engine::Animation> itemDisappearAnimate_;
    engine::RefPtr<engine::SpriteBatchNode> itemDisappearBatch_;
    engine::RefPtr<engine::Animation> redDisappearAnimate_;
    engine::RefPtr<engine::SpriteBatchNode> redDisappearBatch_;
    engine::RefPtr<engine::AnimationManager> animationManager_;
};

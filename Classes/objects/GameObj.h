#pragma once
// The two bases of everything that takes part in collisions: GameObject (the hero and
// every item) and ItemObject (items and obstacles laid out in the segments, which are
// reused pass after pass and can be drawn to the hero by the coin-attraction buff).
#include "engine/scene/Node.h"
#include "objects/GameObjectType.h"

class GameObject : public engine::Node {
public:
    const char* getClassName() const override { return "GameObject"; }

    virtual GameObjectType getGameObjectType() const { return gameObjectType_; }
    virtual void setGameObjectType(GameObjectType type) { gameObjectType_ = type; }
    // What this object does when it touches other; for items data is their segment.
    virtual void handleCollisionWith(GameObject* other, void* data) = 0;
    // World-space box of the collision child (tag 1); its size is not transformed.
    virtual engine::Rect getBoundingBox();
    virtual engine::Vec2 getRealPos();
    virtual void reset();          // visible again for a new pass
    // The node a coin drawn to this object flies to: none, but the hero's sprite for him.
    virtual engine::Node* getEsortTarget() { return nullptr; }

    static constexpr int kCollisionChildTag = 1;

protected:
    GameObject() = default;

private:
    GameObjectType gameObjectType_ = 0;   // each concrete class sets its own kind
};

class ItemObject : public GameObject {
public:
    const char* getClassName() const override { return "ItemObject"; }

    virtual bool getAlreadyCollised() const { return alreadyCollised_; }
    virtual void setAlreadyCollised(bool v) { alreadyCollised_ = v; }
    virtual engine::Vec2 getInitPos() const { return initPos_; }
    virtual void setInitPos(const engine::Vec2& p) { initPos_ = p; }
    virtual bool getInitPosSeted() const { return initPosSeted_; }
    virtual void setInitPosSeted(bool v) { initPosSeted_ = v; }
    // Called every frame for an item within the attraction radius: coins follow the hero.
    virtual void handleEsort(GameObject* other, void* data);
    virtual bool isCanBeEsort() { return true; }
    virtual void playPickUpSound();

    // The layout position is taken once, on the first entry: later passes restore it.
    void onEnter() override;

protected:
    ItemObject() = default;

private:
    bool alreadyCollised_ = false;
    engine::Vec2 initPos_;
    bool initPosSeted_ = false;
};

/*
 * Gives ItemObject a kind, a hit reaction and a sound of its own, and takes ItemAssigners as a
 * second base.
 */
#pragma once
// Garbage food: shrinks the hero for a while.
#include <string>
#include "objects/GameObj.h"
#include "world/items/ItemAssigners.h"

class GarbageFoodNode : public ItemObject, public ItemAssigners {
public:
    static GarbageFoodNode* create();
    bool init() override;
    const char* getClassName() const override { return "GarbageFoodNode"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    // Private, so create() is the way to get one.
    GarbageFoodNode() = default;
};

/*
 * Extends ItemObject with a kind, a hit reaction and a sound, with ItemAssigners as a second base.
 */
#pragma once
// FuXing: a shield for a while.
#include <string>
#include "objects/GameObj.h"
#include "world/items/ItemAssigners.h"

class FuXingNode : public ItemObject, public ItemAssigners {
public:
    static FuXingNode* create();
    bool init() override;
    const char* getClassName() const override { return "FuXingNode"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    // Kept private so that instances come from create().
    FuXingNode() = default;
};

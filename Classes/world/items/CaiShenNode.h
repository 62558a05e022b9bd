/*
 * A leaf item class that adds a kind, a hit reaction and a sound to ItemObject, and mixes in
 * ItemAssigners.
 */
#pragma once
// CaiShen: coins are worth double for a while.
#include <string>
#include "objects/GameObj.h"
#include "world/items/ItemAssigners.h"

class CaiShenNode : public ItemObject, public ItemAssigners {
public:
    static CaiShenNode* create();
    bool init() override;
    const char* getClassName() const override { return "CaiShenNode"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    // Private, so outside code must use create().
    CaiShenNode() = default;
};

/*
 * Declares an item that outside code builds through create(), since the constructor is private,
 * and that overrides both the collision handler and the pick-up sound.
 */
#pragma once
// The silver energy-drink can: an invincible boost.
#include <string>
#include "objects/GameObj.h"

class SilverVoltra : public ItemObject {
public:
    static SilverVoltra* create();
    bool init() override;
    const char* getClassName() const override { return "SilverVoltra"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    SilverVoltra() = default;
};

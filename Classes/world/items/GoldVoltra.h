#pragma once
// The gold energy-drink can: lifts the hero under a balloon.
#include <string>
#include "objects/GameObj.h"

class GoldVoltra : public ItemObject {
public:
    static GoldVoltra* create();
    bool init() override;
    const char* getClassName() const override { return "GoldVoltra"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    GoldVoltra() = default;
};

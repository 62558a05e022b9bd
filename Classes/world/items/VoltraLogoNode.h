#pragma once
// The brand logo: an invincible boost in any state.
#include <string>
#include "objects/GameObj.h"
#include "world/items/ItemAssigners.h"

class VoltraLogoNode : public ItemObject, public ItemAssigners {
public:
    static VoltraLogoNode* create();
    bool init() override;
    const char* getClassName() const override { return "VoltraLogoNode"; }
    void handleCollisionWith(GameObject* other, void* data) override;

private:
    VoltraLogoNode() = default;
};

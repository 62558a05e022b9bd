#pragma once
// YueLao: coins are drawn to the hero for a while.
#include <string>
#include "objects/GameObj.h"
#include "world/items/ItemAssigners.h"

class YueLaoNode : public ItemObject, public ItemAssigners {
public:
    static YueLaoNode* create();
    bool init() override;
    const char* getClassName() const override { return "YueLaoNode"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    YueLaoNode() = default;
};

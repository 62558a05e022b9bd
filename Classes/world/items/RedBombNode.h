#pragma once
// The red bomb: coins are worth less for a while.
#include <string>
#include "objects/GameObj.h"
#include "world/items/ItemAssigners.h"

class RedBombNode : public ItemObject, public ItemAssigners {
public:
    static RedBombNode* create();
    bool init() override;
    const char* getClassName() const override { return "RedBombNode"; }
    void handleCollisionWith(GameObject* other, void* data) override;

private:
    RedBombNode() = default;
};

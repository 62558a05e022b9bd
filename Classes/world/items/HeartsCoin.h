#pragma once
// The hearts coin: spent and sparkles; the hero has no use for it.
#include <string>
#include "objects/GameObj.h"

class HeartsCoin : public ItemObject {
public:
    static HeartsCoin* create();
    bool init() override;
    const char* getClassName() const override { return "HeartsCoin"; }
    void handleCollisionWith(GameObject* other, void* data) override;

private:
    HeartsCoin() = default;
};

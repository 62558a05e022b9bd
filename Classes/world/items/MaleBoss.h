#pragma once
// The male boss: knocks a rising hero down, throws a falling one up.
#include <string>
#include "objects/GameObj.h"

class MaleBoss : public ItemObject {
public:
    static MaleBoss* create();
    bool init() override;
    const char* getClassName() const override { return "MaleBoss"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    MaleBoss() = default;
};

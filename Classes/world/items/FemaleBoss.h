#pragma once
// The female boss: knocks a rising hero down, throws a falling one up.
#include <string>
#include "objects/GameObj.h"

class FemaleBoss : public ItemObject {
public:
    static FemaleBoss* create();
    bool init() override;
    const char* getClassName() const override { return "FemaleBoss"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    FemaleBoss() = default;
};

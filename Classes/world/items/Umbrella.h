#pragma once
// The umbrella: a slow fall for a while (or it clears the documents).
#include <string>
#include "objects/GameObj.h"

class Umbrella : public ItemObject {
public:
    static Umbrella* create();
    bool init() override;
    const char* getClassName() const override { return "Umbrella"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    Umbrella() = default;
};

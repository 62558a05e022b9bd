#pragma once
// The desk: the hero bounces off it when he lands on it. It is never spent; it knocks
// (its sound) in every frame of contact.
#include "objects/GameObj.h"

class ObstacleDesk : public ItemObject {
public:
    static ObstacleDesk* create();
    bool init() override;
    const char* getClassName() const override { return "ObstacleDesk"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;

private:
    ObstacleDesk() = default;
};

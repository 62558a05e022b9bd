#pragma once
// The desk: the hero bounces off it when he lands on it. It is never spent; it knocks
// (its sound) once when a contact begins, not in every frame the contact lasts.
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

    // The frame of the last contact; a contact in the frame after it goes on.
    unsigned long lastContactFrame_ = 0;
    bool touched_ = false;
};

#pragma once
// The result screen of a run: holds the run's score and gained coins for its layer.
#include <cstdint>

#include "engine/scene/Scene.h"

class GameOverLayer;

class GameOverScene : public engine::Scene {
public:
    static GameOverScene* create();
    static GameOverScene* create(int score, int gainCoins);
    bool init() override;
    const char* getClassName() const override { return "GameOverScene"; }

    int32_t getScore() const { return score_; }
    int32_t getGainCoins() const { return gainCoins_; }
    GameOverLayer* getLayer() const { return layer_; }

protected:
    GameOverScene() = default;

private:
    int32_t score_ = 0;
    int32_t gainCoins_ = 0;
    GameOverLayer* layer_ = nullptr;   // our only child
};

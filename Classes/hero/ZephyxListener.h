#pragma once
// What the hero tells the run's layer: his coins and score, a buff icon to show or hide,
// that he has dropped out and waits for a revive, and that his run is over. GameLayer
// implements it; the hero holds it without owning it (the layer owns the hero).
namespace engine {
class Ref;
}

class ZephyxListener {
public:
    virtual void onCoinsUpdate(int coins) = 0;
    virtual void onScoreUpdate(int score) = 0;
    virtual void onUpdateBuffIcon(int tag, bool visible) = 0;
    virtual void waitSave(engine::Ref* sender) = 0;   // sender: the hero
    virtual void gameOver() = 0;

protected:
    ~ZephyxListener() = default;
};

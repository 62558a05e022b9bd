#pragma once
// Several fingers on a touch screen: the first one down is the touch the game sees, until it
// lifts; the others are ignored, even when they lift after it.
namespace engine {

class FirstFinger {
public:
    enum class Phase { Down, Move, Up, Cancel };
    // True when this event of this finger is to be passed on.
    bool accept(Phase phase, long long fingerId);
    bool isDown() const { return down_; }
    void reset() { down_ = false; }

private:
    bool down_ = false;
    long long id_ = 0;
};

}  // namespace engine

#pragma once
// The bot's own dice, apart from the game's lrand48 so that its noise never changes what
// the world draws. Built on mt19937, whose output is the same on every platform, with the
// spreads computed here rather than by the standard distributions (those differ between
// libraries), so a seed plays the same run everywhere.
#include <cstdint>
#include <random>

class BotRandom {
public:
    explicit BotRandom(uint32_t seed = 0) : engine_(seed) {}

    void seed(uint32_t s);
    double uniform();                 // [0, 1)
    bool chance(double p) { return uniform() < p; }
    double gaussian(double sigma);    // mean 0

private:
    std::mt19937 engine_;
    bool hasSpare_ = false;
    double spare_ = 0;
};

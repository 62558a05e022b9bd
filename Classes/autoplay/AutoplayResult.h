#pragma once
// One whole run played by the bot, as the autoplay report prints it.
#include <string>

struct AutoplayResult {
    int run = 0;                 // 0-based number of the run
    long seed = 0;               // what lrand48 was seeded with for it
    int height = 0;              // the run's score: the highest height reached
    int coins = 0;
    int level = 1;               // the level the run ended in
    std::string cause;           // how it ended: "no relaunch", "knocked down", "frame cap"
    unsigned long frames = 0;    // frames from the start press to the game-over screen
    int revives = 0;
};

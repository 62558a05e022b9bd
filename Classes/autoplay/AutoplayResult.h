#pragma once
// One whole run played by the bot, as the autoplay report prints it.
#include <string>
#include <vector>

struct AutoplayResult {
    int run = 0;                 // 0-based number of the run
    long seed = 0;               // what lrand48 was seeded with for it
    int height = 0;              // the run's score: the highest height reached
    int coins = 0;
    int level = 1;               // the level the run ended in
    std::string cause;           // how it ended: "no relaunch", "knocked down", "frame cap"
    unsigned long frames = 0;    // frames from the start press to the game-over screen
    int revives = 0;
    std::string skill;           // how well the bot played it
    int startLevel = 1;
    int levelHeight = 0;         // height above the point where the run's last level began
    int relaunches = 0;          // items that threw him up again, after the launch
    bool firstFall = false;      // ended on the first fall after the launch, nothing caught
    std::string endSegment;      // segment file where he last turned before dropping out
    int endSegmentY = 0;         // and how far up in it
    // Frame at which each level after the start level was reached, in order.
    std::vector<unsigned long> levelFrames;
};

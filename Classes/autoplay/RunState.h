#pragma once
// What a replay ends in, boiled down to one number: the running screen, the run's score and
// coins, the hero's position and the save file's bytes. Two runs that agree on the hash
// played the same game.
#include <cstdint>
#include <string>
#include "engine/base/Geometry.h"

class RunState {
public:
    // Reads the running scene, the hero of a run in progress and the save file on disk.
    static RunState capture();

    uint64_t hash() const;          // FNV-1a over the fields below, in a fixed text form
    std::string describe() const;   // one line: hash and the values that made it

    std::string scene;              // class name of the running scene, "" for none
    unsigned long frames = 0;
    bool inRun = false;             // a run's hero was found
    int score = 0;
    int coins = 0;
    engine::Vec2 hero;
    std::string saveFile;           // bytes of the save, "" when there is none yet

private:
    std::string canonicalText() const;
};

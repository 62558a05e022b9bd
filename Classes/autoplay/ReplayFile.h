#pragma once
// A recorded game: the inputs frame by frame (the engine's replay lines), plus what it takes
// to play them again the same way: the random seed, the surface size, the save folder's
// files as they were at the start, re-seeds made along the way (the bot seeds each run),
// the last frame and the state hash the recording ended in. Header lines start with "#",
// so the input player reads the same file unchanged:
//   # zephyx replay 1
//   # seed 42            (or "# seed none")
//   # size 480x800
//   # start-level 4      (only when the runs started at a chosen level)
//   # file zephyx_data.plist 3c3f78...   (hex bytes)
//   # reseed 1200 4200001
//   # end 5400
//   # hash 0123456789abcdef
//   12 began 240 400
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "engine/testing/InputRecorder.h"

class ReplayFile {
public:
    struct Reseed {
        unsigned long frame;
        long seed;
    };

    bool hasSeed = false;
    long seed = 0;
    int width = 480, height = 800;
    int startLevel = 0;                               // --start-level; 0: the save's level
    std::map<std::string, std::string> startFiles;   // name -> bytes, in the save folder
    std::vector<Reseed> reseeds;
    unsigned long endFrame = 0;
    bool hasHash = false;
    uint64_t hash = 0;
    engine::InputRecorder inputs;

    std::string toText() const;
    // False and a reason for a file that is no replay, or whose lines do not all read.
    bool parse(const std::string& text, std::string* error);
    bool save(const std::string& path) const;        // atomic; false + log line
    bool load(const std::string& path, std::string* error);

    // Every regular file of dir up to kMaxStartFile bytes, leftovers of writes excepted.
    void takeStartFiles(const std::string& dir);
    bool writeStartFiles(const std::string& dir) const;   // false + log line

    static constexpr size_t kMaxStartFile = 1 << 20;
    static constexpr int kVersion = 1;
};

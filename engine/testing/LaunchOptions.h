#pragma once
// The command line of the game executable. parse() never exits: it reports a bad flag
// through *error so main() can print it with the usage text.
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    bool help = false;
    bool demo = false;              // show the engine demo even when the game is built in
    std::string script;
    std::string outDir;             // "" means the default (out/demo without a script)
    long frames = -1;               // stop after this many frames; -1 runs until the end
    int width = 480, height = 800;
    bool sizeGiven = false;         // --size was on the command line
    std::string dataDir;            // "" means $ZEPHYX_DATA_DIR or the per-user folder
    bool freshData = false;
    std::string resources;
    bool hasSeed = false;
    long seed = 0;
    std::string record;             // write every delivered input to this replay file
    std::string replay;             // play this replay file headless and print the state hash
    long autoplay = -1;             // play this many whole runs with the bot (-1: off)
    std::string csv;                // the autoplay results as CSV
    std::string autoplaySkill;      // how well the bot plays; "" means its default
    int startLevel = 0;             // runs start at this level (1..10); 0: the save's level
    int autoplayLevels = 0;         // with --autoplay: end a run this many levels above its start
    bool drawOnDemand = false;      // headless: draw a frame only when a screenshot reads it
    bool verbose = false;           // debug lines too (also ZEPHYX_LOG=debug)
    bool checkWindow = false;       // only answer whether a window can open here (exit 0 or 2)
    bool testHook = false;          // answer a test harness's queries (the browser tests)
    bool reportFirstFrame = false;  // print the clock when the first frame has been drawn

    // argv[0] is skipped. False and a one-line reason on the first bad argument.
    bool parse(const std::vector<std::string>& args, std::string* error);
    static const char* usage();
};

}  // namespace engine

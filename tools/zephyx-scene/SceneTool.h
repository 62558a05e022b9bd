#pragma once
// The work of zephyx-scene: checking scene files and rendering one to a picture.
#include <string>
#include <vector>

namespace scenetool {

struct Options {
    std::string resources;           // the resource root
    std::string classesFile;         // game_classes.txt
    std::vector<std::string> files;  // scene files to check, or the one to render
    bool all = false;                // check every .ccbi under the resource root
    std::string timeline;            // render: run this timeline...
    float at = 0;                    // ...and show it at this time (seconds)
    int width = 480, height = 800;   // render: surface pixels
    std::string out;                 // render: PNG path
};

// Each returns the process exit code; problems are printed one per line.
int check(const Options& options);
int render(const Options& options);

}  // namespace scenetool

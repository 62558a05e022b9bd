#pragma once
// One line of a headless test script, split into words ("quoted words" keep their spaces).
#include <string>
#include <vector>

namespace engine {

struct ScriptCommand {
    int line = 0;                     // 1-based line in the script file
    std::string name;                 // first word, or the first two for "touch"/"expect"
    std::vector<std::string> args;    // the words after the name
};

struct ScriptError {
    int line = 0;
    std::string message;
};

}  // namespace engine

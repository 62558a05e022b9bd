#pragma once
// Turns script text into commands. One command a line; '#' starts a comment; blank lines
// are skipped. Built-in commands are checked for their argument count and number formats;
// other names are kept as they are, to be matched later against registered commands.
#include <string>
#include <vector>
#include "engine/testing/ScriptCommand.h"

namespace engine {

class ScriptParser {
public:
    // Every line that cannot be read becomes an error with its line number; the good
    // lines are still returned. True when there were no errors.
    static bool parse(const std::string& text, std::vector<ScriptCommand>* commands,
                      std::vector<ScriptError>* errors);

    // Words of one line: whitespace-separated, "double quotes" group, \" escapes a quote.
    static bool splitWords(const std::string& line, std::vector<std::string>* words,
                           std::string* error);
    static bool isBuiltin(const std::string& name);
    static bool parseNumber(const std::string& word, float* out);
    // "up", "down", "left", "right" -> 0..3 (a FocusDirection); false for any other word.
    static bool keyDirection(const std::string& word, int* direction);
    // "await S WHAT ARGS..." checks "expect WHAT ARGS..." every frame for up to S seconds.
    static ScriptCommand awaitedExpectation(const ScriptCommand& await);

private:
    static bool checkBuiltin(const ScriptCommand& cmd, std::string* error);
};

}  // namespace engine

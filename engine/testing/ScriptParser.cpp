/*
 * Turns a test script into checked commands, line by line. A line is split into words, the first
 * one or two become the command name, and the rest are checked against a table of argument counts
 * and number positions, with further tests for a few commands. A bad line is reported with its
 * line number and skipped, so one pass gathers the errors of the whole script, at most one per
 * line. A name missing from the table mostly passes unchecked, and the caller can ask whether a
 * name is in it.
 */
#include "engine/testing/ScriptParser.h"
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// One row of the table below. The numbers are counted from the first argument: wheel needs 3,
// while await needs 1 and leaves its other words free.
struct Shape {
    const char* name;
    int minArgs;
    int maxArgs;       // -1: any
    int numbers;       // how many leading arguments must be numbers
};

// Names of the built-in commands and the arguments they take.
const Shape kBuiltins[] = {
    {"wait", 1, 1, 1},           {"frames", 1, 1, 1},         {"tap", 2, 2, 2},
    {"touch down", 2, 2, 2},     {"touch move", 2, 2, 2},     {"touch up", 2, 2, 2},
    {"press", 1, 1, 0},          {"tilt", 1, 1, 1},           {"back", 0, 1, 1},
    {"background", 0, 0, 0},     {"foreground", 0, 0, 0},     {"screenshot", 1, 1, 0},
    {"dump", 1, 1, 0},           {"log", 0, -1, 0},           {"quit", 0, 0, 0},
    {"expect scene", 1, 1, 0},   {"expect tag", 1, 1, 1},     {"expect node", 2, 2, 0},
    {"expect text", 2, 2, 0},    {"expect exists", 1, 1, 0},  {"expect missing", 1, 1, 0},
    {"tap node", 1, 1, 0},       {"tap pixel", 2, 2, 2},      {"resize", 1, 1, 0},
    {"expect onscreen", 1, 1, 0},
    {"key", 1, 1, 0},            {"wheel", 3, 3, 3},          {"expect focus", 1, 1, 0},
    {"await", 2, -1, 1},         {"locate", 1, 1, 0},         {"gamepad", 1, 3, 0},
    {"expect gamepads", 1, 1, 1},
};

// Null means the name is not in the table, which the argument check takes as nothing to test and
// not as an error.
const Shape* findShape(const std::string& name) {
    for (const Shape& s : kBuiltins) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

bool isTwoWordPrefix(const std::string& word) { return word == "touch" || word == "expect"; }
// "tap X Y" stays one word; "tap node" and "tap pixel" are two.
bool isTapVariant(const std::vector<std::string>& words) {
    // The size test guards words[1]. "tap 10 20" gives false here and keeps the name "tap" with
    // two arguments.
    return words.size() >= 2 && words[0] == "tap" && (words[1] == "node" || words[1] == "pixel");
}

// The text after the first word, for "log" lines that keep their spacing.
std::string restAfterFirstWord(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    // On a blank line i is npos already, and a search from npos gives npos again, so the empty
    // return below covers that case too.
    i = line.find_first_of(" \t", i);
    if (i == std::string::npos) return "";
    i = line.find_first_not_of(" \t", i);
    if (i == std::string::npos) return "";
    std::string rest = line.substr(i);
    // getline removes just the \n, so a script with Windows line ends still has a \r here.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    return rest;
}

}  // namespace

bool ScriptParser::splitWords(const std::string& line, std::vector<std::string>* words,
                              std::string* error) {
    words->clear();
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested just where a word starts, so the # in B#2 stays part of its word.
        if (c == '#') break;   // the rest of the line is a comment
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                // A backslash escapes a quote or another backslash and is kept as it stands before
                // anything else, so "a\n" in quotes is an a, a backslash and an n.
                if (line[i] == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) {
                if (error) *error = "unterminated quote";
                return false;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        // An empty pair of quotes gets here with an empty word, so a command can be given an empty
        // text. A closing quote ends the word even without a space after it.
        words->push_back(word);
    }
    return true;
}

bool ScriptParser::isBuiltin(const std::string& name) { return findShape(name) != nullptr; }

bool ScriptParser::parseNumber(const std::string& word, float* out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    float v = std::strtof(word.c_str(), &end);
    // strtof reads "inf" and "nan" as numbers, hence the isfinite test, and reports a value out of
    // range through errno. "1.5s" fails on the leftover s.
    if (errno != 0 || end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    if (out) *out = v;
    return true;
}

bool ScriptParser::keyDirection(const std::string& word, int* direction) {
    // The index is the result, so the order matters: it agrees with the navigate values listed in
    // RecordedInput.h, where left is 2.
    static const char* const names[] = {"up", "down", "left", "right"};
    for (int i = 0; i < 4; ++i) {
        if (word != names[i]) continue;
        if (direction) *direction = i;
        return true;
    }
    return false;
}

// Builds the expect command hidden in an await: "await 5 text score 100" becomes "expect text"
// with the arguments score and 100. It keeps the line number of the await.
ScriptCommand ScriptParser::awaitedExpectation(const ScriptCommand& await) {
    ScriptCommand inner;
    inner.line = await.line;
    inner.name = "expect " + (await.args.size() > 1 ? await.args[1] : std::string());
    if (await.args.size() > 2) inner.args.assign(await.args.begin() + 2, await.args.end());
    return inner;
}

// gamepad attach | detach | press NAME | release NAME | axis NAME VALUE
static bool checkGamepad(const std::vector<std::string>& a, std::string* error) {
    // The table demands at least one argument for gamepad and is checked before this is called, so
    // a[0] exists.
    const std::string& what = a[0];
    // The wanted count includes the action word itself, and 0 marks an unknown action. The message
    // below subtracts it again: axis wants 3 words, so it "takes 2 more arguments".
    const size_t want = what == "attach" || what == "detach" ? 1 : what == "press" || what == "release" ? 2
                                                              : what == "axis"                     ? 3
                                                                                                   : 0;
    if (want == 0) {
        *error = "'gamepad' wants attach, detach, press, release or axis, got '" + what + "'";
        return false;
    }
    if (a.size() != want) {
        *error = "'gamepad " + what + "' takes " + std::to_string(want - 1) + " more argument" + (want == 2 ? "" : "s");
        return false;
    }
    if (what == "axis" && !ScriptParser::parseNumber(a[2], nullptr)) {
        *error = "'gamepad axis': '" + a[2] + "' is not a number";
        return false;
    }
    return true;
}

bool ScriptParser::checkBuiltin(const ScriptCommand& cmd, std::string* error) {
    const Shape* s = findShape(cmd.name);
    if (!s) return true;
    const int count = static_cast<int>(cmd.args.size());
    // The count has to be settled first, because the tests further down index the arguments
    // without looking at the size again.
    if (count < s->minArgs || (s->maxArgs >= 0 && count > s->maxArgs)) {
        std::ostringstream m;
        m << "'" << cmd.name << "' takes ";
        if (s->minArgs == s->maxArgs) m << s->minArgs;
        else if (s->maxArgs >= 0) m << s->minArgs << " to " << s->maxArgs;
        else m << "at least " << s->minArgs;
        m << " argument" << (s->minArgs == 1 && s->maxArgs == 1 ? "" : "s") << ", got " << count;
        *error = m.str();
        return false;
    }
    // The test against count matters for optional arguments: "back" may have a number or nothing
    // at all.
    for (int i = 0; i < s->numbers && i < count; ++i) {
        float v = 0;
        if (!parseNumber(cmd.args[i], &v)) {
            *error = "'" + cmd.name + "': '" + cmd.args[i] + "' is not a number";
            return false;
        }
        // The value is compared and not its spelling, so "3.0" passes as whole. A tag may be
        // negative, a number of frames may not.
        bool wholeOnly = cmd.name == "frames" || cmd.name == "expect tag";
        if (wholeOnly && v != std::floor(v)) {
            *error = "'" + cmd.name + "': '" + cmd.args[i] + "' is not a whole number";
            return false;
        }
        if ((cmd.name == "wait" || cmd.name == "frames") && v < 0) {
            *error = "'" + cmd.name + "': negative time";
            return false;
        }
    }
    if (cmd.name == "key" && !keyDirection(cmd.args[0], nullptr) && cmd.args[0] != "enter" && cmd.args[0] != "start") {
        *error = "'key' wants up, down, left, right, enter or start, got '" + cmd.args[0] + "'";
        return false;
    }
    // The inner command passes through the same table, so "await 5 text score" fails because
    // "expect text" takes 2 arguments. Its name starts with "expect ", so the recursion goes one
    // level deep.
    if (cmd.name == "await") return checkBuiltin(awaitedExpectation(cmd), error);
    if (cmd.name == "gamepad" && !checkGamepad(cmd.args, error)) return false;
    if (cmd.name == "expect node" && cmd.args[1] != "visible" && cmd.args[1] != "hidden") {
        *error = "'expect node' wants 'visible' or 'hidden', got '" + cmd.args[1] + "'";
        return false;
    }
    return true;
}

bool ScriptParser::parse(const std::string& text, std::vector<ScriptCommand>* commands,
                         std::vector<ScriptError>* errors) {
    bool ok = true;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Reads the line number by reference, so a message carries the line being parsed. The result
    // turns false even when the caller passes no error list.
    auto report = [&](const std::string& message) {
        ok = false;
        if (errors) errors->push_back({number, message});
    };
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string error;
        if (!splitWords(line, &words, &error)) {
            report(error);
            continue;
        }
        // Blank and comment lines have been counted by now, which keeps the reported numbers in
        // step with the file.
        if (words.empty()) continue;
        ScriptCommand cmd;
        cmd.line = number;
        // Index of the first argument word: 1 after a one-word name, 2 after a two-word name.
        size_t first = 1;
        cmd.name = words[0];
        if (isTwoWordPrefix(words[0]) || isTapVariant(words)) {
            // A tap variant has two words by definition, so this catches a lone "touch" or
            // "expect".
            if (words.size() < 2) {
                report("'" + words[0] + "' needs a second word");
                continue;
            }
            cmd.name += " " + words[1];
            first = 2;
        }
        // The text is taken from the raw line, so inner spacing, quotes and a # survive in it. The
        // line has still been split above, so an unclosed quote in a log line is an error.
        if (cmd.name == "log") {
            std::string rest = restAfterFirstWord(line);
            if (!rest.empty()) cmd.args.push_back(rest);
        } else {
            cmd.args.assign(words.begin() + first, words.end());
        }
        // The table check lets unknown names through, so a wrong touch phase has to be caught
        // here. An unknown "expect" name is passed on to the caller.
        if (words[0] == "touch" && !isBuiltin(cmd.name)) {
            report("unknown touch phase '" + words[1] + "' (down, move or up)");
            continue;
        }
        if (!checkBuiltin(cmd, &error)) {
            report(error);
            continue;
        }
        // Good lines are added even after a bad one, so the list may be partly filled when the
        // result is false.
        if (commands) commands->push_back(cmd);
    }
    return ok;
}

}  // namespace engine

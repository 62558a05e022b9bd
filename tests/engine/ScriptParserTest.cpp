// Reading headless test scripts: commands and their words, and errors with line numbers.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/testing/ScriptParser.h"

using namespace engine;

namespace {

// One valid script line and the single command it must become. The args hold the words after the
// command name, with surrounding quotes and backslash escapes already removed.
struct GoodLine {
    const char* text;
    const char* name;
    std::vector<std::string> args;
};

// The name can span two words: "touch down 10 20" gives the name "touch down" and two args, while
// "await 2.5 scene HomeScene" keeps the name "await" and leaves its condition among the args.
// Names the parser has no rule for, such as "spawn" or "expect save", still parse as plain words;
// whether such a command exists is decided later, by ScriptRunner. Words split on runs of spaces,
// except that "log" keeps the rest of its line as one arg, inner double space included.
TEST(ScriptParser, ReadsEachCommandWithItsWords) {
    const GoodLine cases[] = {
        {"wait 1.5", "wait", {"1.5"}},
        {"frames 30", "frames", {"30"}},
        {"  tap 240 400  ", "tap", {"240", "400"}},
        {"touch down 10 20", "touch down", {"10", "20"}},
        {"touch move -5 20.25", "touch move", {"-5", "20.25"}},
        {"touch up 10 20", "touch up", {"10", "20"}},
        {"press onStartPressed", "press", {"onStartPressed"}},
        {"tilt -0.4", "tilt", {"-0.4"}},
        {"back", "back", {}},
        {"back 3", "back", {"3"}},
        {"key up", "key", {"up"}},
        {"key enter", "key", {"enter"}},
        {"wheel 240 400 -2", "wheel", {"240", "400", "-2"}},
        {"await 2.5 scene HomeScene", "await", {"2.5", "scene", "HomeScene"}},
        {"await 1 save coins 100", "await", {"1", "save", "coins", "100"}},   // a game expectation
        {"expect focus btnCancel", "expect focus", {"btnCancel"}},
        {"locate onStartPressed", "locate", {"onStartPressed"}},
        {"background", "background", {}},
        {"foreground # comes back", "foreground", {}},
        {"screenshot home", "screenshot", {"home"}},
        {"dump home_tree", "dump", {"home_tree"}},
        {"expect scene HomeScene", "expect scene", {"HomeScene"}},
        {"expect tag 1", "expect tag", {"1"}},
        {"expect node 7 hidden", "expect node", {"7", "hidden"}},
        {"expect text labelCoins_ \"1 200\"", "expect text", {"labelCoins_", "1 200"}},
        {"expect text label \"say \\\"hi\\\"\"", "expect text", {"label", "say \"hi\""}},
        {"expect text label \"\"", "expect text", {"label", ""}},
        {"expect exists hero", "expect exists", {"hero"}},
        {"expect missing dialog", "expect missing", {"dialog"}},
        {"log two  spaces kept", "log", {"two  spaces kept"}},
        {"quit", "quit", {}},
        {"expect save coins 100", "expect save", {"coins", "100"}},   // a game command
        {"spawn boss 3", "spawn", {"boss", "3"}},
    };
    // The vectors are made anew for each case, so a count of one can't be met by a command left
    // from the case before.
    for (const GoodLine& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::vector<ScriptError> errors;
        EXPECT_TRUE(ScriptParser::parse(c.text, &cmds, &errors)) << c.text;
        // An ASSERT leaves the test at once, which keeps the cmds[0] reads below from indexing an
        // empty vector.
        ASSERT_EQ(cmds.size(), 1u) << c.text;
        EXPECT_EQ(cmds[0].name, c.name) << c.text;
        EXPECT_EQ(cmds[0].args, c.args) << c.text;
        EXPECT_EQ(cmds[0].line, 1);
    }
}

// One malformed line and a fragment its error message must contain. Matching a fragment lets the
// rest of the message change without breaking the test.
struct BadLine {
    const char* text;
    const char* reasonPart;
};

// Word counts, number formats and fixed word choices are checked at parse time, before a scene
// exists. Overflow counts as a bad number: "frames 1e40" gives "not a number", while "frames 2.5"
// is a number but not a whole one. An "await" condition obeys the same rules as the matching
// "expect", so "await 2 tag one" fails just as "expect tag one" does.
TEST(ScriptParser, RejectsMalformedLinesWithTheReason) {
    const BadLine cases[] = {
        {"wait", "takes 1"},
        {"wait soon", "not a number"},
        {"wait -1", "negative"},
        {"frames 2.5", "whole number"},
        {"frames 1e40", "not a number"},
        {"tap 10", "takes 2"},
        {"tap 10 20 30", "takes 2"},
        {"tap x 20", "not a number"},
        {"touch sideways 1 2", "unknown touch phase"},
        {"touch", "needs a second word"},
        {"expect", "needs a second word"},
        {"expect node hero shown", "'visible' or 'hidden'"},
        {"expect tag one", "not a number"},
        {"expect tag 1.5", "whole number"},
        {"screenshot", "takes 1"},
        {"press", "takes 1"},
        {"back now", "not a number"},
        {"back 1 2", "takes 0 to 1"},
        {"key sideways", "wants up, down, left, right, enter or start"},
        {"key", "takes 1"},
        {"wheel 10 20", "takes 3"},
        {"wheel 10 20 x", "not a number"},
        {"await 2", "takes at least 2"},
        {"await soon scene HomeScene", "not a number"},
        {"await 2 tag one", "not a number"},
        {"await 2 node hero shown", "'visible' or 'hidden'"},
        {"expect focus", "takes 1"},
        {"expect text label \"open", "unterminated quote"},
        {"tilt nan", "not a number"},
    };
    for (const BadLine& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::vector<ScriptError> errors;
        EXPECT_FALSE(ScriptParser::parse(c.text, &cmds, &errors)) << c.text;
        // A rejected line must give exactly one error and leave no half-read command behind.
        EXPECT_TRUE(cmds.empty()) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0].line, 1) << c.text;
        EXPECT_NE(errors[0].message.find(c.reasonPart), std::string::npos)
            << c.text << " -> " << errors[0].message;
    }
}

TEST(ScriptParser, CountsLinesAcrossCommentsAndBlanksAndKeepsGoodLines) {
    const std::string script =
        "# a test\n"
        "\n"
        "wait 1\n"
        "tap 1\n"              // line 4: bad
        "   # indented comment\n"
        "press onStart\r\n"    // CRLF line endings are fine
        "frames x\n"           // line 7: bad
        "quit";                // no final newline
    std::vector<ScriptCommand> cmds;
    std::vector<ScriptError> errors;
    // The result is false as soon as one line is bad, although the good commands are still handed
    // back.
    EXPECT_FALSE(ScriptParser::parse(script, &cmds, &errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].line, 4);
    EXPECT_EQ(errors[1].line, 7);
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[1].name, "press");
    // If the carriage return were not stripped, this arg would be "onStart\r" and would match no
    // selector.
    EXPECT_EQ(cmds[1].args, std::vector<std::string>{"onStart"});
    EXPECT_EQ(cmds[1].line, 6);
    EXPECT_EQ(cmds[2].name, "quit");
    EXPECT_EQ(cmds[2].line, 8);
}

// A script with no commands counts as success, not as an error. Both calls share the same vectors,
// so the final checks cover the two inputs together.
TEST(ScriptParser, EmptyScriptIsValid) {
    std::vector<ScriptCommand> cmds;
    std::vector<ScriptError> errors;
    EXPECT_TRUE(ScriptParser::parse("", &cmds, &errors));
    EXPECT_TRUE(ScriptParser::parse("# only a comment\n\n", &cmds, &errors));
    EXPECT_TRUE(cmds.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace

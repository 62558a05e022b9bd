/*
 * Checks what the engine's logging functions hand to a sink: the text, the level, and which lines
 * the minimum level lets through. The fixture installs a function that appends to one list shared
 * by every test in the file, and each test logs first and then reads that list. Sink and minimum
 * level outlive a single test, so both are put back afterwards; otherwise one test's filter would
 * hide another test's lines.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/base/Log.h"

using namespace engine;

namespace {

std::vector<std::pair<LogLevel, std::string>> gLines;
// Copies the text into a std::string, so the pointer need not stay valid after the call.
void capture(LogLevel level, const char* line) { gLines.emplace_back(level, line); }

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLines.clear();
        setLogSink(capture);
    }
    void TearDown() override {
        setLogSink(nullptr);
        setLogLevel(LogLevel::Debug);
    }
};

TEST_F(LogTest, AssertionLogsMessageThenPlaceAndGoesOn) {
    bool reached = false;
    // The condition is false on purpose. `__LINE__` must stay on the same source line as the
    // macro, since the expected place below is built from it.
    ENGINE_ASSERT(1 + 1 == 3, "pauseScene is NULL"); const int line = __LINE__;
    reached = true;
    ASSERT_EQ(gLines.size(), 2u);
    EXPECT_NE(gLines[0].second.find("pauseScene is NULL"), std::string::npos);
    EXPECT_EQ(gLines[1].first, LogLevel::Error);
    // TestBody is the method that googletest generates around a test's body.
    EXPECT_EQ(gLines[1].second, std::string("LogTest.cpp, TestBody, ") + std::to_string(line));
    EXPECT_TRUE(reached);
}

TEST_F(LogTest, PassingAssertionLogsNothing) {
    ENGINE_ASSERT(true, "never shown");
    EXPECT_TRUE(gLines.empty());
}

TEST_F(LogTest, LevelFilterDropsDebugButKeepsErrors) {
    setLogLevel(LogLevel::Error);
    log("debug %d", 1);
    logError("error %s", "two");
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0].second, "error two");
}

// Each minimum level lets through exactly the lines at or above it; the game runs at
// Warning, so debug chatter (the save's contents among it) stays out of a player's terminal.
TEST_F(LogTest, EachLevelPassesOnlyLinesAtOrAboveIt) {
    struct Case {
        LogLevel minimum;
        std::vector<std::string> passed;
    };
    const Case cases[] = {
        {LogLevel::Debug, {"d", "w", "e"}},
        {LogLevel::Warning, {"w", "e"}},
        {LogLevel::Error, {"e"}},
        {LogLevel::Silent, {}},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole table, so each case has to empty the list itself.
        gLines.clear();
        setLogLevel(c.minimum);
        log("d");
        logWarning("w");
        logError("e");
        std::vector<std::string> got;
        for (const auto& l : gLines) got.push_back(l.second);
        EXPECT_EQ(got, c.passed) << "minimum " << static_cast<int>(c.minimum);
        // The query must agree with the filter: Debug passes only at minimum Debug, Error at every
        // minimum but Silent.
        EXPECT_EQ(isLogged(LogLevel::Debug), c.minimum == LogLevel::Debug);
        EXPECT_EQ(isLogged(LogLevel::Error), c.minimum != LogLevel::Silent);
    }
}

TEST_F(LogTest, WarningsAreTaggedWithTheirOwnLevel) {
    logWarning("slow disk %d", 3);
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0].first, LogLevel::Warning);
    EXPECT_EQ(gLines[0].second, "slow disk 3");
}

TEST_F(LogTest, LevelNamesParseInAnyCaseAndRejectOthers) {
    struct Case {
        const char* name;
        bool ok;
        LogLevel level;
    };
    const Case cases[] = {
        {"debug", true, LogLevel::Debug},     {"DEBUG", true, LogLevel::Debug},
        {"Warning", true, LogLevel::Warning}, {"error", true, LogLevel::Error},
        {"silent", true, LogLevel::Silent},   {"", false, LogLevel::Error},
        {"verbose", false, LogLevel::Error},  {"debugx", false, LogLevel::Error},
        {nullptr, false, LogLevel::Error},
    };
    for (const Case& c : cases) {
        // Rejected names also expect Error, which shows that a failed parse leaves the caller's
        // value alone.
        LogLevel level = LogLevel::Error;
        EXPECT_EQ(parseLogLevel(c.name, &level), c.ok) << (c.name ? c.name : "(null)");
        EXPECT_EQ(level, c.level) << (c.name ? c.name : "(null)");
    }
}

TEST_F(LogTest, LongLinesAreNotCut) {
    // With the final mark the line has 5001 characters; losing its end would lose the mark.
    std::string big(5000, 'x');
    log("%s!", big.c_str());
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0].second, big + "!");
}

}  // namespace

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/base/Log.h"

using namespace engine;

namespace {

std::vector<std::pair<LogLevel, std::string>> gLines;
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
    ENGINE_ASSERT(1 + 1 == 3, "pauseScene is NULL"); const int line = __LINE__;
    reached = true;
    ASSERT_EQ(gLines.size(), 2u);
    EXPECT_NE(gLines[0].second.find("pauseScene is NULL"), std::string::npos);
    EXPECT_EQ(gLines[1].first, LogLevel::Error);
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

TEST_F(LogTest, LongLinesAreNotCut) {
    std::string big(5000, 'x');
    log("%s!", big.c_str());
    ASSERT_EQ(gLines.size(), 1u);
    EXPECT_EQ(gLines[0].second, big + "!");
}

}  // namespace

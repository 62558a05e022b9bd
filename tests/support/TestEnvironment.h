#pragma once
// The one set-up every test starts from, installed by the test programs' main: before each
// test the director is reset, the game's stateful singletons (save data, tasks) are gone,
// the writable folder is a fresh temporary one (so no test can reach the player's own save
// under HOME) and log lines are captured; after it the same is undone, the log level the
// test may have changed is put back, and the folder removed. A fixture may still choose
// its own folder or log sink in SetUp.
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

class TestEnvironment : public ::testing::EmptyTestEventListener {
public:
    static void install();   // once, from main, before the tests run

    // The data folder of the running test (with a trailing '/').
    static const std::string& dataFolder();

    void OnTestStart(const ::testing::TestInfo& info) override;
    void OnTestEnd(const ::testing::TestInfo& info) override;
};

// The log lines of the running test, while no test has put in a sink of its own.
const std::vector<std::string>& logLines();
bool logged(const std::string& part);
void clearLog();   // forget the lines so far, to check what the next step logs

}  // namespace testsupport

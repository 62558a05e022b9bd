// Kills a process that keeps rewriting the save (SIGKILL, at random moments, many times)
// and checks after every kill that the file on disk is whole: either the last version the
// writer finished or the one it was writing, never a torn, empty or older one.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include "support/TempDir.h"
#include "config/SaveDataReader.h"
#include "config/ZephyxDataMgr.h"
#include "crash/SaveKillPayload.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

struct Round {
    long ready = -1;       // the value the writer found on disk
    long lastSaved = -1;   // the last value it reported written, -1 for none
    int saves = 0;
};

// Starts the writer, lets it complete `waitSaves` writes, waits a little more, kills it.
Round killWriterOnce(const char* mode, const std::string& dir, int waitSaves, int extraMicros) {
    Round round;
    int fds[2];
    if (pipe(fds) != 0) return round;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(ZEPHYX_SAVE_WRITER, ZEPHYX_SAVE_WRITER, mode, dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    FILE* in = fdopen(fds[0], "r");
    char line[128];
    long value = 0;
    auto take = [&](const char* l) {
        if (std::sscanf(l, "ready %ld", &value) == 1) round.ready = value;
        if (std::sscanf(l, "saved %ld", &value) == 1) round.lastSaved = value, ++round.saves;
    };
    while (round.ready < 0 && std::fgets(line, sizeof line, in)) take(line);
    while (round.saves < waitSaves && std::fgets(line, sizeof line, in)) take(line);
    usleep(static_cast<useconds_t>(extraMicros));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (std::fgets(line, sizeof line, in)) take(line);   // lines written before the kill
    std::fclose(in);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    return round;
}

// The value held by the file on disk, or -1 when it is not a whole file.
long savedValue(const char* mode, const std::string& dir) {
    std::string text;
    if (std::string(mode) == "file") {
        long gen = -1;
        if (!engine::FileUtils::getInstance()->getFileData(dir + "/" + savekill::kFileName, &text)) return -1;
        return savekill::parsePayload(text, &gen) ? gen : -1;
    }
    if (!engine::FileUtils::getInstance()->getFileData(dir + "/" + ZephyxDataMgr::kSaveFileName, &text)) return -1;
    SaveDataReader reader;
    reader.read(text.data(), text.size());
    long money = reader.isParsed() && reader.getFallbacks().empty() ? reader.getPlayerMoney() : -1;
    engine::AutoreleasePool::getInstance()->drain();
    return money;
}

struct KillCase {
    const char* mode;
    int kills;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.mode << " x" << c.kills; }

class SaveKillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(SaveKillTest, FileIsAlwaysTheOldOrTheNewWholeVersion) {
    engine::setLogLevel(engine::LogLevel::Silent);
    const KillCase c = GetParam();
    testsupport::TempDir dir;
    std::mt19937 random(20261223);   // the same kill plan on every run
    long before = -1;
    int totalSaves = 0;
    for (int i = 0; i < c.kills; ++i) {
        const int waitSaves = static_cast<int>(random() % 4);
        const int extraMicros = static_cast<int>(random() % 3000);
        Round r = killWriterOnce(c.mode, dir.path(), waitSaves, extraMicros);
        ASSERT_GE(r.ready, 0) << "round " << i << ": the writer did not start";
        if (before >= 0) {
            ASSERT_EQ(r.ready, before) << "round " << i << ": the writer read another value";
        }
        const long done = r.lastSaved >= 0 ? r.lastSaved : r.ready;
        const long now = savedValue(c.mode, dir.path());
        ASSERT_TRUE(now == done || now == done + 1)
            << "round " << i << ": file holds " << now << ", the writer had finished " << done;
        before = now;
        totalSaves += r.saves;
    }
    EXPECT_GT(totalSaves, c.kills / 2) << "the writer barely wrote; the kills tested little";
    // The game itself still loads the last save as sound: nothing set aside as unreadable.
    int temporaries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().string().find(".unreadable"), std::string::npos) << entry.path();
        if (entry.path().string().find(".tmp-") != std::string::npos) ++temporaries;
    }
    // Each start of the game clears what the kills before it left: only the last kill's remains.
    if (std::string(c.mode) == "save") {
        EXPECT_LE(temporaries, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, SaveKillTest,
                         ::testing::Values(KillCase{"save", 100}, KillCase{"file", 100}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.mode); });

}  // namespace

#include "support/TestEnvironment.h"

#include <filesystem>
#include <memory>

#include "config/TaskManager.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/TempDir.h"
#include "world/RunPreparation.h"

namespace testsupport {

namespace {
std::unique_ptr<TempDir> folder;
std::string folderPath;
std::vector<std::string> lines;
engine::LogLevel levelBefore = engine::LogLevel::Debug;

void capture(engine::LogLevel, const char* line) { lines.push_back(line); }

// Each test starts as in a process of its own: no preparation of a run still stepping, and
// no pictures an earlier test left read ahead or cached (which would change what is read ahead).
void resetGame() {
    RunPreparation::cancelForTests();
    engine::Director::getInstance()->reset();
    engine::PictureDecoder::getInstance()->cancelAll();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    ZephyxDataMgr::destroyInstanceForTests();
    TaskManager::destroyInstanceForTests();
}
}  // namespace

void TestEnvironment::install() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestEnvironment);
}

const std::string& TestEnvironment::dataFolder() { return folderPath; }

const std::vector<std::string>& logLines() { return lines; }

bool logged(const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

void clearLog() { lines.clear(); }

void TestEnvironment::OnTestStart(const ::testing::TestInfo&) {
    folder = std::make_unique<TempDir>();
    folderPath = folder->path() + "/";
    resetGame();
    engine::FileUtils::getInstance()->setWritablePath(folderPath);
    lines.clear();
    levelBefore = engine::getLogLevel();
    engine::setLogSink(&capture);
}

void TestEnvironment::OnTestEnd(const ::testing::TestInfo&) {
    engine::setLogSink(nullptr);
    engine::setLogLevel(levelBefore);
    resetGame();
    // The next test gets a folder of its own; nothing falls back to the per-user folder.
    engine::FileUtils::getInstance()->setWritablePath(folderPath);
    folder.reset();
}

}  // namespace testsupport

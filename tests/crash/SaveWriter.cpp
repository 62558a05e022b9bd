// Helper for the kill test: rewrites a save over and over until it is killed, telling its
// parent on stdout what it has completed. "save DIR" goes through ZephyxDataMgr (one coin
// more per write, as a pick-up banks it); "file DIR" writes a large numbered file through
// FileUtils::writeFileAtomically, so a kill often lands in the middle of the data.
#include <cstdio>
#include <cstring>
#include <string>
#include "config/ZephyxDataMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "crash/SaveKillPayload.h"

namespace {

int runSave() {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    std::printf("ready %d\n", data->getMoneyNum());
    for (;;) {
        data->addMoney(1);
        if (data->isDataChanged()) {
            std::printf("failed\n");
            return 1;
        }
        std::printf("saved %d\n", data->getMoneyNum());
        engine::AutoreleasePool::getInstance()->drain();
    }
}

int runFile(const std::string& dir) {
    const std::string path = dir + "/" + savekill::kFileName;
    std::string old;
    long gen = 0;
    if (engine::FileUtils::getInstance()->getFileData(path, &old)) savekill::parsePayload(old, &gen);
    std::printf("ready %ld\n", gen);
    for (;;) {
        ++gen;
        if (!engine::FileUtils::getInstance()->writeFileAtomically(path, savekill::makePayload(gen))) {
            std::printf("failed\n");
            return 1;
        }
        std::printf("saved %ld\n", gen);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "save") != 0 && std::strcmp(argv[1], "file") != 0)) {
        std::fprintf(stderr, "usage: %s save|file DIR\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);   // each line reaches the parent at once
    engine::setLogLevel(engine::LogLevel::Silent);
    engine::FileUtils::getInstance()->setWritablePath(argv[2]);
    return std::strcmp(argv[1], "save") == 0 ? runSave() : runFile(argv[2]);
}

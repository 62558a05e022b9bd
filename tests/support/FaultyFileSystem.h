#pragma once
// Stands in for the file system under FileUtils while it lives. Every call is a numbered
// step in a journal ("rename zephyx_data.plist.tmp-a1B2c3 -> zephyx_data.plist"); a test can
// fail chosen calls with an errno, or cut the power at one step: that step and every later
// one then do nothing (a write cut that way may leave half its bytes), as a crash leaves
// the disk in the order the calls were made.
#include <map>
#include <string>
#include <vector>
#include "engine/platform/FileSystem.h"

namespace testsupport {

class FaultyFileSystem : public engine::FileSystem {
public:
    enum class Op { CreateTemporary, Write, SyncFile, SyncFolder, Close, Rename, Link, Unlink, MakeDirectory, OpenDirectory };

    FaultyFileSystem();    // takes over FileSystem::get()
    ~FaultyFileSystem() override;   // gives it back

    void fail(Op op, int error, int times = 1000000);   // the next `times` calls of op fail
    void cutAt(int step, bool tearWrites = false);       // steps count from 0
    int steps() const { return static_cast<int>(journal_.size()); }
    bool isCut() const { return cutAt_ >= 0 && steps() > cutAt_; }
    const std::vector<std::string>& journal() const { return journal_; }
    std::string journalText() const;

    int createTemporary(std::string* path) override;
    ssize_t write(int fd, const char* data, size_t size) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int link(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int makeDirectory(const std::string& path) override;
    int openDirectory(const std::string& path) override;

private:
    // Records the step; false (errno set) when it must not happen.
    bool allow(Op op, const std::string& what);
    std::string nameOf(int fd) const;

    engine::FileSystem real_;
    std::map<Op, std::pair<int, int>> failures_;   // op -> (errno, calls left)
    std::map<int, std::pair<std::string, bool>> open_;   // fd -> (path, is a folder)
    std::vector<std::string> journal_;
    int cutAt_ = -1;
    bool tearWrites_ = false;
};

}  // namespace testsupport

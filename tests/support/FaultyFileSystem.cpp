/*
 * Stands in for the file system while it lives, passing operations on to the real one unless a
 * test has asked for a failure. Each operation first goes through allow(), which writes it to the
 * journal and decides whether it may proceed; a refusal sets errno and returns -1, as a system
 * call would. open_ remembers the name behind each descriptor and whether it is a folder.
 */
#include "support/FaultyFileSystem.h"
#include <cerrno>

namespace testsupport {

namespace {
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

FaultyFileSystem::FaultyFileSystem() { engine::FileSystem::set(this); }
FaultyFileSystem::~FaultyFileSystem() { engine::FileSystem::set(nullptr); }

// Replaces any earlier setting for the same operation; allow() uses up one of the times with each
// refusal.
void FaultyFileSystem::fail(Op op, int error, int times) { failures_[op] = {error, times}; }

// Steps are numbered from 0, as journalText prints them: with a cut at 2, steps 0 and 1 pass and
// step 2 and later ones fail. A negative step means no cut.
void FaultyFileSystem::cutAt(int step, bool tearWrites) {
    cutAt_ = step;
    tearWrites_ = tearWrites;
}

std::string FaultyFileSystem::journalText() const {
    std::string text;
    for (size_t i = 0; i < journal_.size(); ++i) text += std::to_string(i) + " " + journal_[i] + "\n";
    return text;
}

std::string FaultyFileSystem::nameOf(int fd) const {
    auto it = open_.find(fd);
    return it == open_.end() ? "fd " + std::to_string(fd) : baseName(it->second.first);
}

bool FaultyFileSystem::allow(Op op, const std::string& what) {
    journal_.push_back(what);
    if (cutAt_ >= 0 && steps() > cutAt_) {
        errno = EIO;   // the power is gone: nothing reaches the disk any more
        return false;
    }
    // Looked up only after the cut, so a step refused by the cut does not use up a planned
    // failure.
    auto it = failures_.find(op);
    if (it != failures_.end() && it->second.second > 0) {
        --it->second.second;
        errno = it->second.first;
        return false;
    }
    return true;
}

int FaultyFileSystem::createTemporary(std::string* path) {
    if (!allow(Op::CreateTemporary, "create " + baseName(*path))) return -1;
    int fd = real_.createTemporary(path);
    if (fd >= 0) open_[fd] = {*path, false};
    return fd;
}

ssize_t FaultyFileSystem::write(int fd, const char* data, size_t size) {
    // Read before allow(), which adds this write to the journal and so moves the step count on.
    const bool cutHere = cutAt_ == steps();
    if (!allow(Op::Write, "write " + nameOf(fd) + " " + std::to_string(size))) {
        if (cutHere && tearWrites_ && size > 1) real_.write(fd, data, size / 2);   // torn by the cut
        return -1;
    }
    return real_.write(fd, data, size);
}

int FaultyFileSystem::sync(int fd) {
    auto it = open_.find(fd);
    const bool folder = it != open_.end() && it->second.second;
    if (!allow(folder ? Op::SyncFolder : Op::SyncFile, std::string(folder ? "sync folder " : "sync ") + nameOf(fd)))
        return -1;
    return real_.sync(fd);
}

int FaultyFileSystem::close(int fd) {
    // Closing is always done, even after the cut: only the descriptor goes, nothing is written.
    const std::string name = nameOf(fd);
    // The name was taken first, because nameOf gives only "fd" and the number once the entry is
    // gone.
    open_.erase(fd);
    const int rc = real_.close(fd);
    if (!allow(Op::Close, "close " + name)) return -1;
    return rc;
}

int FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    if (!allow(Op::Rename, "rename " + baseName(from) + " -> " + baseName(to))) return -1;
    return real_.rename(from, to);
}

int FaultyFileSystem::link(const std::string& from, const std::string& to) {
    if (!allow(Op::Link, "link " + baseName(from) + " -> " + baseName(to))) return -1;
    return real_.link(from, to);
}

int FaultyFileSystem::unlink(const std::string& path) {
    if (!allow(Op::Unlink, "unlink " + baseName(path))) return -1;
    return real_.unlink(path);
}

int FaultyFileSystem::makeDirectory(const std::string& path) {
    if (!allow(Op::MakeDirectory, "mkdir " + path)) return -1;
    return real_.makeDirectory(path);
}

int FaultyFileSystem::openDirectory(const std::string& path) {
    if (!allow(Op::OpenDirectory, "open folder " + baseName(path))) return -1;
    int fd = real_.openDirectory(path);
    if (fd >= 0) open_[fd] = {path, true};
    return fd;
}

}  // namespace testsupport

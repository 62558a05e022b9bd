#pragma once
// The file-system calls under every change the engine makes on disk (FileUtils' atomic
// writes, copies kept aside, new folders, removals), in one replaceable place: a test puts
// a stand-in here that fails chosen calls or cuts the power at any step. Each call behaves
// like its POSIX namesake: -1 and errno on failure.
//
//   FileSystem* fs = FileSystem::get();
//   int fd = fs->openDirectory(dir);
//   bool synced = fd >= 0 && fs->sync(fd) == 0;
#include <cstddef>
#include <string>
#include <sys/types.h>

namespace engine {

class FileSystem {
public:
    static FileSystem* get();                    // the one in use
    static void set(FileSystem* replacement);    // not owned; nullptr restores the real one
    virtual ~FileSystem() = default;

    // mkstemp: *path ends with "XXXXXX", replaced by the name made; a file open for writing.
    virtual int createTemporary(std::string* path);
    virtual ssize_t write(int fd, const char* data, size_t size);
    virtual int sync(int fd);                    // fsync, of a file or of a folder
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
    virtual int link(const std::string& from, const std::string& to);   // hard link, never replaces
    virtual int unlink(const std::string& path);
    virtual int makeDirectory(const std::string& path);
    virtual int openDirectory(const std::string& path);   // read-only, for sync()
};

}  // namespace engine

/*
 * Forwards each file-system call to its POSIX namesake, through whichever object is current. get()
 * hands out the replacement given to set(), or a real one made on first use when there is none, so
 * callers should ask get() again rather than keep the pointer across a set().
 */
#include "engine/platform/FileSystem.h"
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
FileSystem* real() {
    static FileSystem* fs = new FileSystem();   // never destroyed: usable at exit
    return fs;
}
FileSystem* current = nullptr;
}  // namespace

FileSystem* FileSystem::get() { return current ? current : real(); }
void FileSystem::set(FileSystem* replacement) { current = replacement; }

int FileSystem::createTemporary(std::string* path) {
    // mkstemp writes the chosen name into the string's own buffer, so the caller's pattern is
    // changed in place.
    int fd = ::mkstemp(&(*path)[0]);
    if (fd >= 0) ::fchmod(fd, 0644);   // mkstemp makes 0600; the file replaces a normal one
    return fd;
}

ssize_t FileSystem::write(int fd, const char* data, size_t size) { return ::write(fd, data, size); }
int FileSystem::sync(int fd) { return ::fsync(fd); }
int FileSystem::close(int fd) { return ::close(fd); }
int FileSystem::rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }
int FileSystem::link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()); }
int FileSystem::unlink(const std::string& path) { return ::unlink(path.c_str()); }
int FileSystem::makeDirectory(const std::string& path) { return ::mkdir(path.c_str(), 0755); }

int FileSystem::openDirectory(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace engine

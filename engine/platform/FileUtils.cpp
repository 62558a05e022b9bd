#include "engine/platform/FileUtils.h"
#include <SDL.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "engine/base/Log.h"

namespace engine {

namespace {

std::string join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

// A search path may be absolute; otherwise it lies under the resource root.
std::string underRoot(const std::string& root, const std::string& dir) {
    return (!dir.empty() && dir[0] == '/') ? dir : join(root, dir);
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string parentDir(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// SDL's per-user folder, asked once: SDL creates it on every call.
std::string defaultWritablePath() {
    static std::string cached;
    if (!cached.empty()) return cached;
    if (char* pref = SDL_GetPrefPath("", "zephyx")) {
        cached = pref;
        SDL_free(pref);
    } else {
        logError("FileUtils: no preference folder (%s); using ./zephyx-data/", SDL_GetError());
        cached = "zephyx-data/";
    }
    return cached;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();   // never destroyed: usable at exit
    return instance;
}

void FileUtils::setResourceRoot(const std::string& dir) { root_ = dir; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    // Not an error (a resolution folder may be absent), but worth a line when files go missing.
    for (const std::string& dir : paths)
        if (!isDirectory(underRoot(root_, dir)))
            log("FileUtils: search path '%s' is not a folder under '%s'", dir.c_str(), root_.c_str());
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::findFullPath(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolutePath(name)) return isRegularFile(name) ? name : "";
    for (const std::string& dir : searchPaths_) {
        std::string candidate = join(underRoot(root_, dir), name);
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = join(root_, name);
    return isRegularFile(candidate) ? candidate : "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string full = findFullPath(name);
    if (full.empty()) logError("FileUtils: file '%s' not found under '%s'", name.c_str(), root_.c_str());
    return full;
}

bool FileUtils::isFileExist(const std::string& path) const { return !findFullPath(path).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (isAbsolutePath(path)) return isDirectory(path);
    for (const std::string& dir : searchPaths_)
        if (isDirectory(join(underRoot(root_, dir), path))) return true;
    return isDirectory(join(root_, path));
}

bool FileUtils::getFileData(const std::string& path, std::string* out) const {
    out->clear();
    std::string full = findFullPath(path);
    if (full.empty()) {
        logError("FileUtils: cannot read '%s': not found", path.c_str());
        return false;
    }
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        logError("FileUtils: cannot open '%s': %s", full.c_str(), std::strerror(errno));
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            logError("FileUtils: cannot read '%s': %s", full.c_str(), std::strerror(errno));
            ::close(fd);
            out->clear();
            return false;
        }
        if (n == 0) break;
        out->append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) const {
    if (path.empty()) {
        logError("FileUtils: cannot write a file with no name");
        return false;
    }
    const std::string dir = parentDir(path);
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(&tmp[0]);
    if (fd < 0) {
        logError("FileUtils: cannot create a temporary file beside '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    ::fchmod(fd, 0644);
    bool written = fault_ != WriteFault::OnWrite && writeAll(fd, data) && ::fsync(fd) == 0;
    int savedErrno = fault_ == WriteFault::OnWrite ? EIO : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (!written) {
        ::unlink(tmp.c_str());
        logError("FileUtils: cannot write '%s': %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    bool renamed = fault_ != WriteFault::OnRename && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!renamed) {
        savedErrno = fault_ == WriteFault::OnRename ? EIO : errno;
        ::unlink(tmp.c_str());
        logError("FileUtils: cannot replace '%s': %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    // The rename is durable only once the folder itself is on disk.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        if (::fsync(dfd) != 0) log("FileUtils: folder sync of '%s' failed: %s", dir.c_str(), std::strerror(errno));
        ::close(dfd);
    }
    return true;
}

bool FileUtils::createDirectories(const std::string& dir) const {
    if (dir.empty()) return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        size_t next = dir.find('/', pos + 1);
        partial = dir.substr(0, next);
        if (!partial.empty() && partial != "/" && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) {
            logError("FileUtils: cannot create folder '%s': %s", partial.c_str(), std::strerror(errno));
            return false;
        }
        pos = next;
    }
    return isDirectory(dir);
}

bool FileUtils::removeFile(const std::string& path) const { return ::unlink(path.c_str()) == 0; }

std::string FileUtils::getWritablePath() const {
    std::string dir = writablePath_;
    if (dir.empty()) {
        const char* env = std::getenv("ZEPHYX_DATA_DIR");
        dir = (env && *env) ? env : defaultWritablePath();
    }
    dir = withSlash(dir);
    if (!isDirectory(dir)) createDirectories(dir);
    return dir;
}

void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = dir; }

}  // namespace engine

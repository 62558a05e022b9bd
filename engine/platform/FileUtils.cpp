/*
 * Finds resource files through a root and search paths, reads them, and changes files on disk so
 * that a reader meets either the old content or the new. Writes go to a temporary file beside the
 * target, which is then renamed over it; the durable variants flush the file before the rename and
 * the folder after it, through syncFolder(). Lookups share the found_ cache, which is emptied when
 * the root, the search paths or a removed file could make it stale. Changes go through FileSystem,
 * while lookups and reads call the system directly.
 */
#include "engine/platform/FileUtils.h"
#include <SDL.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace engine {

namespace {

// An empty side adds no slash, so an empty root leaves a relative name relative to the current
// folder.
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

// stat follows symbolic links, so a link to a regular file counts as one.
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

// Gives the folder to sync after a change: "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt"
// gives "/".
std::string parentDir(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// One write may take only part of the data, so the loop goes on from where it stopped. A call
// interrupted by a signal is repeated; on another error errno is left for the caller.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = FileSystem::get()->write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// When this process started, near enough: a static set before main() runs. Temporary files
// older than it were left by another run.
struct timespec processStart() {
    struct timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}
const struct timespec kProcessStart = processStart();

// Nanoseconds decide only within the same second. A file stamped at exactly the start time does
// not count as older, so it is kept.
bool olderThanProcess(const struct stat& st) {
    if (st.st_mtim.tv_sec != kProcessStart.tv_sec) return st.st_mtim.tv_sec < kProcessStart.tv_sec;
    return st.st_mtim.tv_nsec < kProcessStart.tv_nsec;
}

// "NAME.tmp-XXXXXX" as mkstemp makes it from our pattern: six letters or digits.
bool isOurTemporaryName(const std::string& name) {
    // 5 is the length of ".tmp-" and 6 that of the random part: "save.dat.tmp-a1B2c3" has the mark
    // at 8 and 8 + 5 + 6 = 19 characters, so it passes. A mark at 0 has no file name before it and
    // is refused.
    const size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0 || name.size() != at + 5 + 6) return false;
    for (size_t i = at + 5; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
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

void FileUtils::setResourceRoot(const std::string& dir) {
    root_ = dir;
    // The remembered full paths were built from the old root.
    found_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    found_.clear();
    // Not an error (a resolution folder may be absent), but worth a line when files go missing.
    for (const std::string& dir : paths)
        if (!isDirectory(underRoot(root_, dir)))
            log("FileUtils: search path '%s' is not a folder under '%s'", dir.c_str(), root_.c_str());
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

// The path need not exist. Dots are folded by text alone, without looking at links: "a/../b" under
// /home becomes "/home/b". If the current folder cannot be had, the path comes back unchanged.
std::string FileUtils::absoluteFromCurrentFolder(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

// Tries the search paths in order, then the bare root, and the first regular file wins. Only hits
// are remembered, so a file created after a miss is found next time. A remembered path is returned
// without looking at the disk again, which is why removeFile() empties the cache. Absolute names
// skip both the search and the cache.
std::string FileUtils::findFullPath(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolutePath(name)) return isRegularFile(name) ? name : "";
    auto known = found_.find(name);
    if (known != found_.end()) return known->second;
    std::string full;
    for (const std::string& dir : searchPaths_) {
        std::string candidate = join(underRoot(root_, dir), name);
        if (isRegularFile(candidate)) {
            full = std::move(candidate);
            break;
        }
    }
    if (full.empty()) {
        std::string candidate = join(root_, name);
        if (isRegularFile(candidate)) full = std::move(candidate);
    }
    if (!full.empty()) found_.emplace(name, full);
    return full;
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

// Gives -1 when the file is not found or cannot be examined, so that an empty file's 0 stays
// distinct.
long long FileUtils::getFileSize(const std::string& path) const {
    const std::string full = findFullPath(path);
    struct stat st;
    if (full.empty() || ::stat(full.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

// On failure *out is left empty, even if part of the file had been read. An empty file gives true
// with empty data, so test the result and not the string.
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

// Flushes the folder that holds a changed entry; "changed" is the path named in the log and given
// to the hook. *error is set only on failure.
bool FileUtils::syncFolder(const std::string& dir, const std::string& changed, int* error) const {
    FileSystem* fs = FileSystem::get();
    int fd = fs->openDirectory(dir);
    if (fd < 0) {
        if (error) *error = errno;
        logError("FileUtils: cannot open folder '%s' to make '%s' durable: %s", dir.c_str(), changed.c_str(),
                 std::strerror(errno));
        return false;
    }
    const bool synced = fs->sync(fd) == 0;
    // Saved before close(), which may overwrite errno.
    const int syncErrno = errno;
    fs->close(fd);
    if (!synced) {
        if (error) *error = syncErrno;
        logError("FileUtils: sync of folder '%s' failed, '%s' may not survive a power cut: %s", dir.c_str(),
                 changed.c_str(), std::strerror(syncErrno));
        return false;
    }
    // The one place where a change is known to be on disk.
    if (durableHook_) durableHook_(changed);
    return true;
}

// A new temporary file from pattern ("...XXXXXX") holding data, flushed to disk (unless
// flush is false) and closed.
bool FileUtils::writeTemporary(const std::string& pattern, const std::string& data, std::string* tmp,
                               int* error, bool flush) const {
    FileSystem* fs = FileSystem::get();
    *tmp = pattern;
    int fd = fs->createTemporary(tmp);
    if (fd < 0) {
        if (error) *error = errno;
        logError("FileUtils: cannot create a temporary file '%s': %s", pattern.c_str(), std::strerror(errno));
        return false;
    }
    // The flush must come before the caller's rename; otherwise a power cut could leave the new
    // name on a file whose data never reached the disk.
    bool written = writeAll(fd, data) && (!flush || fs->sync(fd) == 0);
    int savedErrno = errno;
    // close() can report a late write error, so it counts as a failure too, but an earlier error
    // keeps its own errno.
    if (fs->close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (!written) {
        if (error) *error = savedErrno;
        // No temporary file stays behind on failure. *tmp still holds its name, for the log line.
        fs->unlink(*tmp);
        logError("FileUtils: cannot write '%s': %s", tmp->c_str(), std::strerror(savedErrno));
    }
    return written;
}

// False does not always mean the old content is still there: if only the last step, the folder
// sync, fails, the new content is in place but may not survive a power cut. *error is 0 on success
// and an errno value otherwise.
bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data, int* error) const {
    int scratch = 0;
    // Lets the steps below set *error without testing for null.
    if (!error) error = &scratch;
    *error = 0;
    if (path.empty()) {
        *error = ENOENT;
        logError("FileUtils: cannot write a file with no name");
        return false;
    }
    FileSystem* fs = FileSystem::get();
    std::string tmp;
    // The temporary file lies in the target's own folder because rename cannot cross file systems.
    if (!writeTemporary(path + ".tmp-XXXXXX", data, &tmp, error)) {
        logError("FileUtils: cannot write '%s'", path.c_str());
        return false;
    }
    if (fs->rename(tmp, path) != 0) {
        // Taken before unlink(), which may change errno.
        const int savedErrno = *error = errno;
        fs->unlink(tmp);
        logError("FileUtils: cannot replace '%s': %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    // The rename is durable only once the folder itself is on disk.
    return syncFolder(parentDir(path), path, error);
}

// Like writeFileAtomically() but with no flush of file or folder: other processes still see whole
// content, yet a power cut may lose it, and the durable hook is not called.
bool FileUtils::replaceFile(const std::string& path, const std::string& data) const {
    if (path.empty()) {
        logError("FileUtils: cannot write a file with no name");
        return false;
    }
    FileSystem* fs = FileSystem::get();
    std::string tmp;
    if (!writeTemporary(path + ".tmp-XXXXXX", data, &tmp, nullptr, false)) {
        logError("FileUtils: cannot write '%s'", path.c_str());
        return false;
    }
    if (fs->rename(tmp, path) != 0) {
        const int savedErrno = errno;
        fs->unlink(tmp);
        logError("FileUtils: cannot replace '%s': %s", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    return true;
}

// Keeps the present content under a free name and returns that name, or "" on failure. The first
// choice is a hard link, which shares the file with path: a later replacement by rename leaves the
// kept one untouched, while writing into path in place would change both.
std::string FileUtils::keepAside(const std::string& path, const std::string& suffix) const {
    FileSystem* fs = FileSystem::get();
    std::string aside;
    bool kept = false;
    int linkErrno = 0;
    // link() refuses an existing name, so trying it both tests and claims the name in one step.
    // With suffix ".bak" the names run "x.bak", "x.bak.1", up to "x.bak.999". An error other than
    // a taken name ends the search.
    for (int n = 0; n < 1000 && !kept; ++n) {
        aside = path + suffix + (n == 0 ? "" : "." + std::to_string(n));
        if (fs->link(path, aside) == 0) kept = true;
        else if ((linkErrno = errno) != EEXIST) break;
    }
    // When each of the 1000 names was taken, linkErrno is EEXIST and no copy is tried.
    if (!kept && linkErrno != EEXIST) {
        // No hard links here (some file systems have none): a copy does the same job.
        std::string data, tmp;
        struct stat st;
        for (int n = 0; n < 1000; ++n) {
            aside = path + suffix + (n == 0 ? "" : "." + std::to_string(n));
            // A failed stat is taken to mean that the name is free.
            if (::stat(aside.c_str(), &st) != 0) break;
        }
        kept = getFileData(path, &data) && writeTemporary(aside + ".tmp-XXXXXX", data, &tmp);
        if (kept && fs->rename(tmp, aside) != 0) {
            fs->unlink(tmp);
            kept = false;
        }
    }
    if (!kept) {
        logError("FileUtils: cannot keep a copy of '%s' aside: %s", path.c_str(), std::strerror(linkErrno));
        return "";
    }
    // A failed sync also gives "", although the kept file may then exist.
    return syncFolder(parentDir(path), aside) ? aside : "";
}

// Makes each missing level from the top down: "a/b/c" is tried as "a", "a/b" and "a/b/c". False
// can also mean that the folders exist but a parent could not be synced.
bool FileUtils::createDirectories(const std::string& dir) const {
    if (dir.empty()) return false;
    FileSystem* fs = FileSystem::get();
    bool durable = true;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over the slash just handled, and over the leading one of an
        // absolute path.
        size_t next = dir.find('/', pos + 1);
        const std::string partial = dir.substr(0, next);
        pos = next;
        if (partial.empty() || partial == "/" || isDirectory(partial)) continue;
        // EEXIST is let through because another process may have made the folder since the check;
        // if the name belongs to something else, the final isDirectory() says no.
        if (fs->makeDirectory(partial) != 0 && errno != EEXIST) {
            logError("FileUtils: cannot create folder '%s': %s", partial.c_str(), std::strerror(errno));
            return false;
        }
        // A new folder is only an entry of its parent until the parent reaches the disk.
        durable = syncFolder(parentDir(partial), partial) && durable;
    }
    return isDirectory(dir) && durable;
}

// Takes the path as given, without the search paths, and does not sync the folder. On false, errno
// tells why, and removeStaleTemporaryFiles() logs it.
bool FileUtils::removeFile(const std::string& path) const {
    found_.clear();   // whichever name it was found by
    return FileSystem::get()->unlink(path) == 0;
}

// Removes what interrupted writes left in dir itself, not in its subfolders, and returns how many
// files went. The age test spares temporary files this process is still writing. A folder that
// cannot be opened gives 0.
int FileUtils::removeStaleTemporaryFiles(const std::string& dir) const {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    // Names are gathered first and removed after the folder is closed, since deleting entries
    // during readdir can disturb the listing.
    std::vector<std::string> stale;
    while (struct dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        struct stat st;
        const std::string full = join(dir, name);
        // lstat does not follow links, so a symbolic link with a matching name is left alone.
        if (isOurTemporaryName(name) && ::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            olderThanProcess(st))
            stale.push_back(full);
    }
    ::closedir(d);
    int removed = 0;
    for (const std::string& path : stale) {
        if (removeFile(path)) {
            ++removed;
            log("FileUtils: removed '%s', left by an interrupted write", path.c_str());
        } else {
            logError("FileUtils: cannot remove '%s': %s", path.c_str(), std::strerror(errno));
        }
    }
    // One sync at the end covers all the removals.
    if (removed > 0) syncFolder(dir, dir);
    return removed;
}

// A folder set by setWritablePath() wins, then a non-empty environment variable, then SDL's
// folder. The result ends in a slash, so a file name can be appended directly. The path is
// returned even if the folder could not be made; the write that follows then fails.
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

// Takes effect at the next getWritablePath(), which also creates the folder; an empty dir brings
// back the environment variable or the default.
void FileUtils::setWritablePath(const std::string& dir) { writablePath_ = dir; }

}  // namespace engine

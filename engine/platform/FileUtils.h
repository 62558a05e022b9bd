#pragma once
// Finds resource files along ordered search paths under one resource root, reads whole
// files, and writes files by atomic replace in the writable directory.
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // --- resource lookup ---
    void setResourceRoot(const std::string& dir);       // "" means the current directory
    const std::string& getResourceRoot() const { return root_; }
    void setSearchPaths(const std::vector<std::string>& paths);   // replaces the list
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Each search path in order under the root, then the root itself; an absolute path
    // that exists is returned as is. "" and a log line when the file is nowhere.
    std::string fullPathForFilename(const std::string& name) const;
    // Same lookup without the log line, for callers that probe. A relative name once found
    // is remembered until the root or the search paths change (a scene file asks for the
    // same pictures many times, each a few failed stat calls); resources do not move
    // while the game runs, and a file removed through removeFile is looked up afresh.
    std::string findFullPath(const std::string& name) const;
    static bool isAbsolutePath(const std::string& path);
    // A path typed on a command line, made absolute against the current folder and
    // normalised ("Resources" -> "/home/me/zephyx/Resources"), so later lookups never
    // resolve it a second time; returned unchanged when it is empty or cannot be made so.
    static std::string absoluteFromCurrentFolder(const std::string& path);

    // --- reading ---
    // A relative path is resolved along the search paths first.
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // Size in bytes of a regular file (along the search paths when relative); -1 when none.
    long long getFileSize(const std::string& path) const;
    // Reads the whole file; false (out cleared, a log line naming the file) on failure.
    bool getFileData(const std::string& path, std::string* out) const;

    // --- writing (every call goes through FileSystem, so a test can cut it anywhere) ---
    // Writes to a temporary file in the same folder, flushes it to disk, renames it over
    // path and syncs the folder: the old file stays whole if anything fails. False, with a
    // log line, when any step fails, the folder's sync included: then the new content may
    // not survive a power cut, and the caller keeps it pending. *error (when given) gets
    // the errno of the step that failed (ENOSPC, EROFS...), 0 on success.
    bool writeFileAtomically(const std::string& path, const std::string& data, int* error = nullptr) const;
    // The same replace without waiting for the disk (no flush, no folder sync, no durable
    // change hook), for copies the game writes again on every start of a run (the hero's
    // diagnostic one): a power cut may leave the old file. False and a log line on failure.
    bool replaceFile(const std::string& path, const std::string& data) const;
    // Keeps a copy of path beside it under path + suffix (numbered ".1", ".2"... when taken)
    // without taking the file away from its own name: a hard link, or a copy where the
    // file system has none, made durable by a sync of the folder. The copy's name, or ""
    // (and a log line) when no copy could be made.
    std::string keepAside(const std::string& path, const std::string& suffix) const;
    // mkdir -p; each folder made is made durable by a sync of its parent. True if it exists.
    bool createDirectories(const std::string& dir) const;
    bool removeFile(const std::string& path) const;
    // Removes the temporary files ("NAME.tmp-XXXXXX") that interrupted writes left in dir
    // and that are older than this process; every other file stays. How many went.
    int removeStaleTemporaryFiles(const std::string& dir) const;

    // Called with the path after each change on disk is durable (its folder synced): an
    // atomic write, a copy kept aside, a new folder. A platform whose storage must be told
    // of changes (a browser's persistent store) hooks in here; nullptr for none.
    void setDurableChangeHook(void (*hook)(const std::string& path)) { durableHook_ = hook; }

    // The per-user data folder, always ending with '/': the folder given to
    // setWritablePath, else $ZEPHYX_DATA_DIR, else SDL's preference path for "zephyx".
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);          // "" restores the default

private:
    FileUtils() = default;
    std::string root_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> found_;   // relative name -> full path
    std::string writablePath_;
    void (*durableHook_)(const std::string& path) = nullptr;

    // Syncs dir so the change to `changed` inside it survives a power cut; logs a failure.
    bool syncFolder(const std::string& dir, const std::string& changed, int* error = nullptr) const;
    bool writeTemporary(const std::string& pattern, const std::string& data, std::string* tmp,
                        int* error = nullptr, bool flush = true) const;
};

}  // namespace engine

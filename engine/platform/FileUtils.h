#pragma once
// Finds resource files along ordered search paths under one resource root, reads whole
// files, and writes files by atomic replace in the writable directory.
#include <string>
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
    // Same lookup without the log line, for callers that probe.
    std::string findFullPath(const std::string& name) const;
    static bool isAbsolutePath(const std::string& path);

    // --- reading ---
    // A relative path is resolved along the search paths first.
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // Reads the whole file; false (out cleared, a log line naming the file) on failure.
    bool getFileData(const std::string& path, std::string* out) const;

    // --- writing ---
    // Writes to a temporary file in the same folder, flushes it to disk, renames it over
    // path and syncs the folder: the old file stays whole if anything fails.
    bool writeFileAtomically(const std::string& path, const std::string& data) const;
    bool createDirectories(const std::string& dir) const;   // mkdir -p; true if it exists
    bool removeFile(const std::string& path) const;

    // The per-user data folder, always ending with '/': the folder given to
    // setWritablePath, else $ZEPHYX_DATA_DIR, else SDL's preference path for "zephyx".
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);          // "" restores the default

    // Test hook: make the next atomic writes fail at the given step.
    enum class WriteFault { None, OnWrite, OnRename };
    void setWriteFaultForTesting(WriteFault fault) { fault_ = fault; }

private:
    FileUtils() = default;
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    WriteFault fault_ = WriteFault::None;
};

}  // namespace engine

#pragma once
// Replaces a file so that a crash or power cut leaves either the old or the new content:
// temporary file in the same directory, fsync, rename over the target, fsync the directory.
#include <string>

class SaveFileWriter {
public:
    // False (with an error line) when any step fails; the old file is then untouched.
    static bool write(const std::string& path, const std::string& data);
    // Renames an unreadable file aside (path + ".unreadable", numbered when taken) so
    // nothing of it is lost; returns the new name, "" on failure.
    static std::string keepAside(const std::string& path);

    // Tests: stop after the temporary file is on disk, as a kill before the rename would.
    static void setFailBeforeRenameForTests(bool fail);

private:
    static bool s_failBeforeRename;
};

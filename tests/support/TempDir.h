#pragma once
// A fresh, empty temporary directory for one test, removed with everything in it when
// the object goes away.
#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }   // no trailing '/'
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes text to name (creating parent folders); returns the full path.
    std::string write(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;   // "" when missing

private:
    std::string path_;
};

}  // namespace testsupport

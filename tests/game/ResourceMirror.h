#pragma once
// A resource root that mirrors the shipped one through symbolic links, less the chosen
// files, for runs that must miss one piece of content.
#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

// Links every entry of from/ into to/; an entry named in omit ("ccb/ui-levelfinish.ccbi")
// is left out, and the folders on the way to it are mirrored entry by entry.
inline void mirrorResources(const std::string& from, const std::string& to, const std::set<std::string>& omit,
                            const std::string& prefix = "") {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        const std::string rel = prefix + name;
        if (omit.count(rel)) continue;
        bool onTheWay = false;
        for (const std::string& o : omit) onTheWay = onTheWay || o.rfind(rel + "/", 0) == 0;
        if (onTheWay) mirrorResources(e.path().string(), to + "/" + name, omit, rel + "/");
        else fs::create_symlink(fs::absolute(e.path()), to + "/" + name);
    }
}

}  // namespace testsupport

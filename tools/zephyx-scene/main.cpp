// zephyx-scene: validates scene files and renders them headless.
//   zephyx-scene check [--resources DIR] [--classes FILE] (--all | FILE...)
//   zephyx-scene render FILE [--timeline NAME --at T] [--size WxH] -o out.png
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include "engine/platform/FileUtils.h"
#include "tools/zephyx-scene/SceneTool.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: zephyx-scene check [--resources DIR] [--classes FILE] (--all | FILE...)\n"
                 "       zephyx-scene render FILE [--timeline NAME --at T] [--size WxH] [--resources DIR] -o out.png\n");
    return 2;
}

// Relative paths on the command line are the user's, from the current folder: the
// resource folder, and a scene file that exists where the user points (a bare name such
// as "ccb/ui-home.ccbi" is looked up in the resource folder as the game would).
void resolveAgainstCurrentFolder(scenetool::Options& o) {
    o.resources = engine::FileUtils::absoluteFromCurrentFolder(o.resources);
    std::error_code ec;
    for (std::string& file : o.files) {
        if (file.empty() || file[0] == '/' || !std::filesystem::is_regular_file(file, ec)) continue;
        file = engine::FileUtils::absoluteFromCurrentFolder(file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    scenetool::Options o;
    o.resources = ZEPHYX_SOURCE_RESOURCES;
    o.classesFile = ZEPHYX_GAME_CLASSES;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) return false;
            *out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--resources") {
            if (!value(&o.resources)) return usage();
        } else if (a == "--classes") {
            if (!value(&o.classesFile)) return usage();
        } else if (a == "--all") {
            o.all = true;
        } else if (a == "--timeline") {
            if (!value(&o.timeline)) return usage();
        } else if (a == "--at") {
            if (!value(&v)) return usage();
            char* end = nullptr;
            o.at = std::strtof(v.c_str(), &end);
            if (*end != '\0' || o.at < 0) return usage();
        } else if (a == "--size") {
            if (!value(&v) || std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 ||
                o.height <= 0 || o.width > 8192 || o.height > 8192)
                return usage();
        } else if (a == "-o") {
            if (!value(&o.out)) return usage();
        } else if (!a.empty() && a[0] == '-') {
            return usage();
        } else {
            o.files.push_back(a);
        }
    }
    resolveAgainstCurrentFolder(o);
    if (command == "check") {
        if (!o.all && o.files.empty()) return usage();
        return scenetool::check(o);
    }
    if (command == "render") {
        if (o.files.size() != 1 || o.out.empty()) return usage();
        return scenetool::render(o);
    }
    return usage();
}

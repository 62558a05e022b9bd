/*
 * Loads scene files through a loader library that knows the engine's classes plus those named in a
 * text list, then either reports on each file or draws one to a picture. Both entry points first
 * set the resource root and search paths, then build the library, then hand it to a SceneReader.
 * check goes on past a broken scene and counts failures, while render stops at the first problem.
 * Both work on shared engine singletons, so the order of the set-up calls matters.
 */
#include "tools/zephyx-scene/SceneTool.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/ColorLayerLoader.h"
#include "engine/sceneio/LayerLoader.h"
#include "engine/sceneio/MenuLoader.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SpriteLoader.h"

namespace scenetool {

using namespace engine;

namespace {

void useResources(const Options& o) {
    FileUtils::getInstance()->setResourceRoot(o.resources);
    // The game's own search order, so files resolve exactly as they will in a run.
    FileUtils::getInstance()->setSearchPaths({"iphone", "ccb", "ccb/effects", "Characters", "music", "fonts", "effects"});
    // Scene coordinates stay 480 x 800 whatever surface size render is asked for.
    Director::getInstance()->setDesignResolutionSize(480, 800);
}

// Maps the base name in a class list line to a loader; the match is exact and case-sensitive, and
// null tells makeLibrary to reject the line.
NodeLoader* loaderForBase(const std::string& base) {
    if (base == "Node") return NodeLoader::loader();
    if (base == "Layer") return LayerLoader::loader();
    if (base == "ColorLayer") return ColorLayerLoader::loader();
    if (base == "Sprite") return SpriteLoader::loader();
    if (base == "Menu") return MenuLoader::loader();
    return nullptr;
}

// The engine's loaders plus the game's classes as plain instances of their bases.
NodeLoaderLibrary* makeLibrary(const Options& o, std::string* error) {
    NodeLoaderLibrary* lib = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    std::ifstream in(o.classesFile);
    if (!in) return lib;   // no list: engine classes only
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        // The first two words count and the rest of the line is ignored: "Hero Sprite" registers
        // Hero with the sprite loader, while "Hero" alone leaves base empty and is rejected as
        // unknown.
        std::istringstream fields(line);
        std::string name, base;
        fields >> name >> base;
        if (name.empty()) continue;
        NodeLoader* loader = loaderForBase(base);
        if (!loader) {
            *error = o.classesFile + ":" + std::to_string(n) + ": unknown base '" + base + "' for " + name;
            return nullptr;
        }
        lib->registerNodeLoader(name, loader);
    }
    return lib;
}

std::vector<std::string> allSceneFiles(const std::string& root) {
    std::vector<std::string> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) return files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".ccbi") files.push_back(it->path().string());
    }
    // Directory iteration has no defined order; sorting keeps the report the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int check(const Options& o) {
    setLogLevel(LogLevel::Silent);   // the summary below says everything once
    useResources(o);
    std::vector<std::string> files = o.files;
    if (o.all) {
        auto found = allSceneFiles(o.resources);
        files.insert(files.end(), found.begin(), found.end());
    }
    if (files.empty()) {
        std::printf("no scene files\n");
        return 0;
    }
    int failed = 0;
    for (const std::string& file : files) {
        std::string error;
        // The class list is read again for each file, so a bad line in it ends the run at the
        // first file, before any scene is read.
        NodeLoaderLibrary* lib = makeLibrary(o, &error);
        if (!lib) {
            std::printf("FAIL %s\n", error.c_str());
            return 1;
        }
        SceneReader reader(lib);
        Node* root = reader.readNodeGraphFromFile(file);
        // A warning fails the file even when its node graph was built; render asks only for a
        // root.
        bool ok = root && reader.getWarnings().empty();
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", file.c_str());
        if (!root) std::printf("     %s\n", reader.getLastError().c_str());
        for (const std::string& w : reader.getWarnings()) std::printf("     %s\n", w.c_str());
        if (!ok) ++failed;
        // Comes after the last use of root, since draining lets go of the objects autoreleased
        // while reading this file, before the next one is loaded.
        AutoreleasePool::getInstance()->drain();
    }
    std::printf("%zu file(s), %d failed\n", files.size(), failed);
    return failed ? 1 : 0;
}

// Reads o.files[0] unchecked, so the caller must pass at least one file.
int render(const Options& o) {
    PlatformConfig config;
    config.headless = true;
    config.width = o.width;
    config.height = o.height;
    if (!Platform::getInstance()->open(config)) {
        std::fprintf(stderr, "cannot open the headless surface\n");
        return 1;
    }
    useResources(o);
    std::string error;
    NodeLoaderLibrary* lib = makeLibrary(o, &error);
    if (!lib) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    SceneReader reader(lib);
    Node* root = reader.readNodeGraphFromFile(o.files[0]);
    if (!root) {
        std::fprintf(stderr, "%s\n", reader.getLastError().c_str());
        return 1;
    }
    Scene* scene = Scene::create();
    scene->addChild(root);
    Director::getInstance()->runWithScene(scene);
    if (!o.timeline.empty()) {
        // The cast gives null when the root carries no animation manager, which is reported like a
        // missing timeline name.
        auto* am = dynamic_cast<AnimationManager*>(root->getUserObject());
        if (!am || !am->hasSequenceNamed(o.timeline)) {
            std::fprintf(stderr, "%s has no timeline '%s'\n", o.files[0].c_str(), o.timeline.c_str());
            return 1;
        }
        am->runAnimationsForSequenceNamed(o.timeline);
    }
    // Fixed 1/60 s frames up to the asked time, as the headless game runs.
    int frames = static_cast<int>(std::lround(o.at * 60));
    // This zero-length step means a picture exists even for time 0. For at = 0.5, lround gives 30
    // frames, so the loop adds 30 steps to this one.
    Director::getInstance()->drawScene(0);
    for (int i = 0; i < frames; ++i) Director::getInstance()->drawScene(1.f / 60);
    // The screenshot is taken while scene and surface still exist; its result is checked only
    // after both are shut down, so a failed save closes them too.
    bool saved = Director::getInstance()->saveScreenshot(o.out);
    Director::getInstance()->reset();
    Platform::getInstance()->close();
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", o.out.c_str());
        return 1;
    }
    std::printf("wrote %s\n", o.out.c_str());
    return 0;
}

}  // namespace scenetool

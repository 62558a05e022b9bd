// Fuzz driver: any bytes given to the scene-file reader must give a tree or none, never a
// crash. Pictures and fonts resolve against the test fixtures; the fixture files listed in
// corpus/scene_reader seed it.
#include <cstdint>
#include <string>
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        engine::setLogLevel(engine::LogLevel::Silent);
        std::string here = __FILE__;   // tests/fuzz/scene_reader.cpp
        std::string fixtures = here.substr(0, here.find_last_of('/')) + "/../fixtures/sceneio";
        engine::FileUtils::getInstance()->setResourceRoot(fixtures);
        return true;
    }();
    (void)ready;
    std::string xml(reinterpret_cast<const char*>(data), size);
    engine::SceneReader reader(engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    engine::Node* root = reader.readNodeGraphFromData(xml, "fuzz.ccbi");
    (void)root;
    engine::AutoreleasePool::getInstance()->drain();
    return 0;
}

/*
 * Reads a scene file through a default loader library to which ZephyxNode has been added.
 */
#include "hero/ZephyxNodeLoader.h"

#include "engine/base/RefPtr.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

using namespace engine;

ZephyxNodeLoader* ZephyxNodeLoader::loader() { return autoreleased(new ZephyxNodeLoader()); }

ZephyxNode* ZephyxNodeLoader::load(const std::string& path) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("ZephyxNode", loader());
    RefPtr<SceneReader> reader = RefPtr<SceneReader>::adopt(new SceneReader(library));
    // The registration must come before this read. A root of another type fails the cast and comes
    // back as nullptr.
    return dynamic_cast<ZephyxNode*>(reader->readNodeGraphFromFile(path));
}

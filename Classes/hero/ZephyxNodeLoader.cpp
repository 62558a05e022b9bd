#include "hero/ZephyxNodeLoader.h"

#include "engine/base/RefPtr.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

using namespace engine;

ZephyxNodeLoader* ZephyxNodeLoader::loader() { return autoreleased(new ZephyxNodeLoader()); }

ZephyxNode* ZephyxNodeLoader::load(const std::string& path) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("ZephyxNode", loader());
    SceneReader* r = new SceneReader(library);
    RefPtr<SceneReader> reader(r);
    r->release();
    return dynamic_cast<ZephyxNode*>(r->readNodeGraphFromFile(path));
}

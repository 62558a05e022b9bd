#include "hero/MaskNodeLoader.h"

#include "engine/base/RefPtr.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

using namespace engine;

MaskNodeLoader* MaskNodeLoader::loader() { return autoreleased(new MaskNodeLoader()); }

MaskNode* MaskNodeLoader::load(const std::string& path) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("MaskNode", loader());
    SceneReader* r = new SceneReader(library);
    RefPtr<SceneReader> reader(r);
    r->release();
    return dynamic_cast<MaskNode*>(r->readNodeGraphFromFile(path));
}

/*
 * Builds a MaskNode tree from a scene file by registering this loader as "MaskNode" in a default
 * library.
 */
#include "hero/MaskNodeLoader.h"

#include "engine/base/RefPtr.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

using namespace engine;

MaskNodeLoader* MaskNodeLoader::loader() { return autoreleased(new MaskNodeLoader()); }

MaskNode* MaskNodeLoader::load(const std::string& path) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("MaskNode", loader());
    RefPtr<SceneReader> reader = RefPtr<SceneReader>::adopt(new SceneReader(library));
    // The cast also yields nullptr when the root is some other class.
    return dynamic_cast<MaskNode*>(reader->readNodeGraphFromFile(path));
}

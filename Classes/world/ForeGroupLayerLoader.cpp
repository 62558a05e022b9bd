/*
 * Turns a segment file into a node tree whose root must be a ForeGroupLayer. Each load fills a
 * loader library with the segment and item classes before the reader uses it, then hands the
 * timeline manager found on the root to the segment.
 */
#include "world/ForeGroupLayerLoader.h"

#include "engine/base/Log.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"
#include "world/items/ItemLoaders.h"

using namespace engine;

ForeGroupLayerLoader* ForeGroupLayerLoader::loader() {
    auto* l = new ForeGroupLayerLoader();
    l->autorelease();
    return l;
}

void ForeGroupLayerLoader::registerSegmentClasses(NodeLoaderLibrary* library) {
    if (!library) return;
    library->registerNodeLoader("ForeGroupLayer", loader());
    ItemLoaders::registerAll(library);   // "Coin", "GoldVoltra", ... the eighteen item classes
}

ForeGroupLayer* ForeGroupLayerLoader::load(const std::string& fileName) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    registerSegmentClasses(library);
    // adopt takes over the reference that new created, so every return below, failures included,
    // drops it.
    RefPtr<SceneReader> reader = RefPtr<SceneReader>::adopt(new SceneReader(library));
    Node* root = reader->readNodeGraphFromFile(fileName);
    if (!root) {
        logError("ForeGroupLayerLoader: segment file %s could not be read", fileName.c_str());
        return nullptr;
    }
    auto* segment = dynamic_cast<ForeGroupLayer*>(root);
    if (!segment) {
        logError("ForeGroupLayerLoader: the root of %s is a %s, not a ForeGroupLayer", fileName.c_str(),
                 root->getClassName());
        return nullptr;
    }
    // A user object that is absent or of another type arrives as nullptr, and the segment is still
    // returned.
    segment->keepAnimationManager(dynamic_cast<AnimationManager*>(segment->getUserObject()));
    return segment;
}

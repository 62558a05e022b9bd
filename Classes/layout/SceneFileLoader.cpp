/*
 * Reads one scene file into a node tree, using a loader library built for that read alone.
 */
#include "layout/SceneFileLoader.h"

#include "engine/scene/Node.h"

using namespace engine;

Node* SceneFileLoader::readRoot(const std::string& file, std::initializer_list<LoaderEntry> loaders) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    for (const LoaderEntry& entry : loaders) library->registerNodeLoader(entry.first, entry.second);
    RefPtr<SceneReader> reader = RefPtr<SceneReader>::adopt(new SceneReader(library));
    Node* root = reader->readNodeGraphFromFile(file);
    // The null root is passed on, and read() returns it before its class check.
    if (!root) logError("scene file %s could not be read", file.c_str());
    return root;
}

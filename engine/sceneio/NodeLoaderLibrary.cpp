/*
 * Maps class names to the loaders that build their nodes. A library starts empty or filled with
 * the engine's own loaders, and callers may then add, replace or remove entries. The map holds a
 * reference to each loader, which keeps the autoreleased objects from loader() alive after the
 * pool lets them go.
 */
#include "engine/sceneio/NodeLoaderLibrary.h"

#include "engine/sceneio/ColorLayerLoader.h"
#include "engine/sceneio/FileLoader.h"
#include "engine/sceneio/LabelAtlasLoader.h"
#include "engine/sceneio/LabelBMFontLoader.h"
#include "engine/sceneio/LabelTTFLoader.h"
#include "engine/sceneio/LayerLoader.h"
#include "engine/sceneio/MenuItemImageLoader.h"
#include "engine/sceneio/MenuLoader.h"
#include "engine/sceneio/ParticleSystemLoader.h"
#include "engine/sceneio/Scale9SpriteLoader.h"
#include "engine/sceneio/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::create() {
    auto* lib = new NodeLoaderLibrary();
    lib->autorelease();
    return lib;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    NodeLoaderLibrary* lib = create();
    lib->registerDefaultNodeLoaders();
    return lib;
}

// Overwrites entries of the same name: a custom "Sprite" loader registered before this call is
// lost, so register custom ones afterwards.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", NodeLoader::loader());
    registerNodeLoader("Layer", LayerLoader::loader());
    registerNodeLoader("ColorLayer", ColorLayerLoader::loader());
    registerNodeLoader("Sprite", SpriteLoader::loader());
    registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
    registerNodeLoader("LabelAtlas", LabelAtlasLoader::loader());
    registerNodeLoader("LabelBMFont", LabelBMFontLoader::loader());
    registerNodeLoader("LabelTTF", LabelTTFLoader::loader());
    registerNodeLoader("Menu", MenuLoader::loader());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::loader());
    registerNodeLoader("ParticleSystem", ParticleSystemLoader::loader());
    registerNodeLoader("File", FileLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    // A null loader is ignored and leaves any existing entry in place; use unregisterNodeLoader to
    // remove one.
    if (!loader) return;
    loaders_[className] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) { loaders_.erase(className); }

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = loaders_.find(className);
    // The pointer is borrowed from the map: a caller that keeps it past a replacement or removal
    // of the entry must retain it.
    return it == loaders_.end() ? nullptr : it->second.get();
}

std::vector<std::string> NodeLoaderLibrary::getClassNames() const {
    std::vector<std::string> names;
    // std::map iterates by key, so the names come out sorted and not in the order of registration.
    for (const auto& kv : loaders_) names.push_back(kv.first);
    return names;
}

}  // namespace engine

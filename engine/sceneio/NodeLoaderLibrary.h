#pragma once
// Class name -> node loader, consulted by the reader for every element of a file.
// Every load builds a fresh library, so loaders never leak between files.
#include <map>
#include <string>
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/sceneio/NodeLoader.h"

namespace engine {

class NodeLoaderLibrary : public Ref {
public:
    static NodeLoaderLibrary* create();                       // empty, autoreleased
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();  // with the engine's loaders,
                                                              // autoreleased like create()
    // The engine's classes: Node, Layer, ColorLayer, Sprite, Scale9Sprite, LabelAtlas,
    // LabelBMFont, LabelTTF, Menu, MenuItemImage, MenuItemLabel, ParticleSystem, File.
    void registerDefaultNodeLoaders();
    void registerNodeLoader(const std::string& className, NodeLoader* loader);  // retains
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;   // nullptr when unknown
    std::vector<std::string> getClassNames() const;

private:
    NodeLoaderLibrary() = default;
    std::map<std::string, RefPtr<NodeLoader>> loaders_;
};

}  // namespace engine

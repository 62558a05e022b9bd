#pragma once
// Registers the loaders of every item class under the class names the segment files use
// ("Coin" for CoinNode, the class name for the others).
namespace engine {
class NodeLoaderLibrary;
}

class ItemLoaders {
public:
    static void registerAll(engine::NodeLoaderLibrary* library);
};

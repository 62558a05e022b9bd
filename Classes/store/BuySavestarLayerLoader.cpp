#include "store/BuySavestarLayerLoader.h"

#include "shell/SceneFileLoader.h"

BuySavestarLayerLoader* BuySavestarLayerLoader::loader() {
    auto* loader = new BuySavestarLayerLoader();
    loader->autorelease();
    return loader;
}

BuySavestarLayer* BuySavestarLayerLoader::load() {
    return SceneFileLoader::read<BuySavestarLayer>("ccb/ui-buy-savestar.ccbi", {{"BuySavestarLayer", loader()}});
}

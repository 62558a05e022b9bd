#include "shell/WelcomeLayerLoader.h"

#include "shell/SceneFileLoader.h"

WelcomeLayerLoader* WelcomeLayerLoader::loader() {
    WelcomeLayerLoader* loader = new WelcomeLayerLoader();
    loader->autorelease();
    return loader;
}

WelcomeLayer* WelcomeLayerLoader::load() {
    return SceneFileLoader::read<WelcomeLayer>("ui-welcom", {{"WelcomeLayer", loader()}});
}

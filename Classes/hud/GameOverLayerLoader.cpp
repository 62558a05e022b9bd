/*
 * Reads the result screen's file, with a fresh autoreleased loader registered under the class name
 * "GameOverLayer".
 */
#include "hud/GameOverLayerLoader.h"

#include "layout/SceneFileLoader.h"

GameOverLayerLoader* GameOverLayerLoader::loader() {
    GameOverLayerLoader* loader = new GameOverLayerLoader();
    loader->autorelease();
    return loader;
}

GameOverLayer* GameOverLayerLoader::load() {
    return SceneFileLoader::read<GameOverLayer>("ccb/ui-end.ccbi", {{"GameOverLayer", loader()}});
}

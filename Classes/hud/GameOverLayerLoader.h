#pragma once
// Makes GameOverLayer nodes (a plain node loader: the file's input switches are not
// applied) and reads the result screen "ccb/ui-end.ccbi".
#include "engine/sceneio/NodeLoader.h"
#include "hud/GameOverLayer.h"

class GameOverLayerLoader : public engine::NodeLoaderFor<GameOverLayer> {
public:
    static GameOverLayerLoader* loader();
    static GameOverLayer* load();   // nullptr when the file cannot be read
};

#include "hud/DeathNodeLoader.h"

#include "engine/base/Log.h"
#include "shell/SceneFileLoader.h"

DeathNodeLoader* DeathNodeLoader::loader() {
    DeathNodeLoader* loader = new DeathNodeLoader();
    loader->autorelease();
    return loader;
}

DeathNode* DeathNodeLoader::load(ControlLayer* controlLayer, GameLayer* gameLayer) {
    DeathNode* prompt = SceneFileLoader::read<DeathNode>("ui-death.ccbi", {{"DeathNode", loader()}});
    if (!prompt) {
        engine::log("DeathNodeLoader::load create DeathNode fail!");
        return nullptr;
    }
    prompt->setControlLayer(controlLayer);
    prompt->setGameLayer(gameLayer);
    prompt->setSaves();
    return prompt;
}

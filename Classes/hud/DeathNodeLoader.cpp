/*
 * Reads a revive prompt from its scene file and connects it to the HUD and the run.
 */
#include "hud/DeathNodeLoader.h"

#include "engine/base/Log.h"
#include "layout/SceneFileLoader.h"

DeathNodeLoader* DeathNodeLoader::loader() {
    DeathNodeLoader* loader = new DeathNodeLoader();
    loader->autorelease();
    return loader;
}

DeathNode* DeathNodeLoader::load(ControlLayer* controlLayer, DeathNodeListener* gameLayer) {
    DeathNode* prompt = SceneFileLoader::read<DeathNode>("ui-death.ccbi", {{"DeathNode", loader()}});
    if (!prompt) {
        engine::log("DeathNodeLoader::load create DeathNode fail!");
        return nullptr;
    }
    prompt->setControlLayer(controlLayer);
    prompt->setGameLayer(gameLayer);
    // This must follow setGameLayer: setSaves returns at once while the prompt has no game layer,
    // and the count would stay unset.
    prompt->setSaves();
    return prompt;
}

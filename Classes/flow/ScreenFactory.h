#pragma once
// Builds the screens that the layers below the shell move to: the run's HUD, the revive
// prompt and the result screen cannot include the screens above them. The shell installs
// the one factory that knows every screen class (ScreenFlow::setFactory). Each call gives
// a new autoreleased scene, or none when its file failed to load.
namespace engine {
class Scene;
}

class ScreenFactory {
public:
    virtual ~ScreenFactory() = default;

    virtual engine::Scene* createRunScene() = 0;            // a new run, not yet tagged
    virtual engine::Scene* createHomeScene() = 0;
    virtual engine::Scene* createPauseScene() = 0;          // not yet tagged
    virtual engine::Scene* createSavestarShopScene() = 0;
};

#pragma once
// The screen changes that several screens make, each in one place: a change whose new
// scene cannot be built does not happen, so the player is never left on a blank screen.
// The screens themselves come from the factory the shell installs at start.
#include "config/GameIds.h"

namespace engine {
class Layer;
class Scene;
}

class ScreenFactory;

class ScreenFlow {
public:
    // The factory is not owned; the shell's lives as long as the process.
    static void setFactory(ScreenFactory* factory);

    // New screens from the installed factory; none (logged) when there is no factory.
    static engine::Scene* createRunScene();
    static engine::Scene* createHomeScene();
    static engine::Scene* createPauseScene();
    static engine::Scene* createSavestarShopScene();

    // Pushes scene over the running one, or replaces the running one with it. A scene that
    // could not be built (none) is logged with failMessage and the screen stays: false.
    static bool push(engine::Scene* scene, const char* failMessage);
    static bool replace(engine::Scene* scene, const char* failMessage);

    // Replaces the running scene with a new run (tag 1). False when no run could be made.
    static bool startRun();
    // Replaces the running scene with a plain scene holding the layer; a null layer (its
    // file failed to load) changes nothing.
    static bool replaceWithLayer(engine::Layer* layer);
    // Pushes a pause screen (tag 2) over the running scene; logs "pauseScene is NULL".
    static bool pushPauseScene();
    // Writes any pending save, then ends the director (back key on welcome, home, stores).
    static void quitGame();
    // Writes the save file now when it has unsaved changes.
    static void flushPendingSave();

    static constexpr int kGameSceneTag = ::kGameSceneTag;
    static constexpr int kPauseSceneTag = ::kPauseSceneTag;
    static constexpr int kLevelFinishSceneTag = ::kLevelFinishSceneTag;
};

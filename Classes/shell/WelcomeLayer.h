#pragma once
// The first screen: plays its file's autoplay timeline once, then moves to the home screen.
// The first start also writes the first-start marker into the engine's key-value store, once
// the first frame is up.
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "layout/NodeAdaptatorListener.h"

namespace engine {
class AnimationManager;
}

class WelcomeLayer : public engine::Layer, public NodeAdaptatorListener {
public:
    static WelcomeLayer* create();
    bool init() override;
    const char* getClassName() const override { return "WelcomeLayer"; }

    // First-start check: true when the key-value store already holds the marker.
    bool isHaveSaveFile();
    // The stored best score, after writing the marker and a 0 score on the first start.
    int getHighestHistorySorce();

    void done();   // leaves for the home screen

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;            // asks "Quit?"; home waits for the answer
    void onQuitAnswer(engine::Node* button);

    static constexpr float kToHomeSeconds = 0.2f;

protected:
    WelcomeLayer() = default;

private:
    engine::RefPtr<engine::AnimationManager> animationManager_;
    bool asking_ = false;                       // the quit dialog is shown
    bool homeWaiting_ = false;                  // the animation ended while it was
};

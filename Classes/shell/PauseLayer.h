#pragma once
// Shown over a paused run: continue, home (the run is discarded) and settings.
// The back key does nothing here.
#include <string>

#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

class PauseLayer : public engine::Layer,
                   public engine::SelectorResolver,
                   public engine::MemberAssigner,
                   public NodeAdaptatorListener {
public:
    static PauseLayer* create();
    bool init() override;
    const char* getClassName() const override { return "PauseLayer"; }

    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onContinuePressed(engine::Ref* sender);
    void onHomePressed(engine::Ref* sender);
    void onSysSetPressed(engine::Ref* sender);

    void onEnter() override;
    // Back (or a gamepad's Start, which paused) goes on with the run.
    void keyBackClicked() override;
    void keyMenuClicked() override;

protected:
    PauseLayer() = default;
};

#pragma once
// The revive prompt shown in the HUD when the hero has died, loaded from "ui-death.ccbi":
// a save-star count (tag 100), a revive button and the "saveme" countdown timeline.
// Pressing the button spends a save star and revives the hero (or opens the shop when
// there is none); the countdown running out ends the run.
#include <string>

#include "engine/scene/Node.h"
#include "engine/sceneio/SelectorResolver.h"
#include "hud/DeathNodeListener.h"

class ControlLayer;

class DeathNode : public engine::Node, public engine::SelectorResolver {
public:
    static DeathNode* create();
    bool init() override;
    const char* getClassName() const override { return "DeathNode"; }

    virtual ControlLayer* getControlLayer() const { return controlLayer_; }
    virtual void setControlLayer(ControlLayer* layer) { controlLayer_ = layer; }
    // The run's layer, as the listener of the player's decision.
    virtual DeathNodeListener* getGameLayer() const { return gameLayer_; }
    virtual void setGameLayer(DeathNodeListener* layer) { gameLayer_ = layer; }

    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;

    // Each time the prompt comes on stage the player gets the full countdown again.
    void onEnter() override;
    void setSaves();                         // the tag-100 label shows the save stars
    void onSavePressed(engine::Ref* sender);
    void onDeath();                          // the countdown has run out

    static constexpr const char* kCountdownTimeline = "saveme";
    static constexpr int kCountLabelTag = 100;

protected:
    DeathNode() = default;

private:
    void removeFromHolder();

    ControlLayer* controlLayer_ = nullptr;   // not owned
    DeathNodeListener* gameLayer_ = nullptr;        // not owned
};

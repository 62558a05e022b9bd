#pragma once
// The level-finish screen over a greyed still picture of the run. Continue asks the run
// to load the new level ("LoadNewLevelNotify"); once the run reports the level loaded
// ("NewLevelLoadedNotify") the screen pops itself and the run goes on.
#include <string>

#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

class LevelFinishLayer : public engine::Layer,
                         public engine::SelectorResolver,
                         public engine::MemberAssigner,
                         public NodeAdaptatorListener {
public:
    static LevelFinishLayer* create();
    ~LevelFinishLayer() override;
    bool init() override;
    const char* getClassName() const override { return "LevelFinishLayer"; }

    virtual int getNewLevel() const { return newLevel_; }
    virtual void setNewLevel(int level);   // also writes the number on the ribbon

    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The still picture of the run, drawn at the screen's own size under the layout: the
    // layout's adaptation is undone for it, again after every refit.
    void setSnapshot(engine::Node* snapshot);
    void onLayoutRefit(engine::Node* node) override;

    void onContinuePressed(engine::Ref* sender);
    void newLevelLoaded(engine::Ref* object);

    static constexpr int kSnapshotZ = -2;
    static constexpr int kSnapshotTag = 3;
    static constexpr int kLevelLabelTag = 10;   // the ribbon's label in "ui-levelfinish"

protected:
    LevelFinishLayer() = default;

private:
    int newLevel_ = 0;
};

#pragma once
// The boosters store screen: the coin balance, the consumables' rows (GuideItemStoreMidLayer,
// first child of the "guideItemStoreMidLayer" container), a tab back to the item store
// and a start button. The back key quits.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

class GuideItemStoreMidLayer;

class GuideItemStoreLayer : public engine::Layer,
                            public engine::SelectorResolver,
                            public engine::MemberAssigner,
                            public NodeAdaptatorListener {
public:
    static GuideItemStoreLayer* create();
    bool init() override;
    const char* getClassName() const override { return "GuideItemStoreLayer"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void refreshCoinLabel();
    void updateItemLabel();
    void onStartPressed(engine::Ref* sender);
    void onNormalItemPressed(engine::Ref* sender);
    void keyBackClicked() override;   // back home, like the home button
    void onHomePressed(engine::Ref* sender);

    engine::Node* getCoinLabel() const { return labelCoin_; }
    GuideItemStoreMidLayer* getMidLayer() const { return midLayer_; }

protected:
    GuideItemStoreLayer() = default;

private:
    engine::RefPtr<engine::Node> labelCoin_;
    GuideItemStoreMidLayer* midLayer_ = nullptr;               // a descendant: not owned
    engine::RefPtr<engine::Node> guideItemStoreMidLayer_;
};

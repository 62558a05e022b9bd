#pragma once
// The item store screen: the coin balance, the upgrade rows (NormalItemStoreMidLayer),
// a tab to the boosters store and a start button. The back key quits.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

class NormalItemStoreLayer : public engine::Layer,
                             public engine::SelectorResolver,
                             public engine::MemberAssigner,
                             public NodeAdaptatorListener {
public:
    static NormalItemStoreLayer* create();
    bool init() override;
    const char* getClassName() const override { return "NormalItemStoreLayer"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void refreshCoinLabel();
    void onStartPressed(engine::Ref* sender);
    void onGuideItemPressed(engine::Ref* sender);
    void keyBackClicked() override;   // back home, like the home button
    void onHomePressed(engine::Ref* sender);

    engine::Node* getCoinLabel() const { return labelCoin_; }

protected:
    NormalItemStoreLayer() = default;

private:
    engine::RefPtr<engine::Node> labelCoin_;
};

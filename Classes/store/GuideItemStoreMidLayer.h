#pragma once
// The rows of the boosters store: for each one-run consumable the stock held, its price
// and a buy button. The root of its own scene file, the first child of the store's
// "guideItemStoreMidLayer" container, so its members bind to it.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

class GuideItemStoreMidLayer : public engine::Layer,
                               public engine::SelectorResolver,
                               public engine::MemberAssigner,
                               public NodeAdaptatorListener {
public:
    static constexpr int kRowCount = 3;
    static constexpr float kBuyRestSeconds = 0.35f;   // a quick double tap buys once

    struct Row {
        const char* itemName;
        const char* numLabel;
        const char* priceLabel;
        const char* buySelector;
    };
    static const Row kRows[kRowCount];

    static GuideItemStoreMidLayer* create();
    bool init() override;
    const char* getClassName() const override { return "GuideItemStoreMidLayer"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void updatePara();
    void onBuyJetPressed(engine::Ref* sender);
    void onBuyBigFuXingPressed(engine::Ref* sender);
    void onBuyBigCaiShenPressed(engine::Ref* sender);

    engine::Node* getNumLabel(int row) const { return numLabels_[row]; }
    engine::Node* getPriceLabel(int row) const { return priceLabels_[row]; }
    bool isComplete() const;

protected:
    GuideItemStoreMidLayer() = default;

private:
    void buyRow(int row);

    engine::RefPtr<engine::Node> numLabels_[kRowCount];
    engine::RefPtr<engine::Node> priceLabels_[kRowCount];
    bool buyResting_ = false;
};

#pragma once
// The rows of the item store: for each of the six upgradable items its level bar, the
// bonus and price of its next level, and a buy button. The root of its own scene file
// (embedded three levels below the store's root), so its members bind to it.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "layout/NodeAdaptatorListener.h"

class NormalItemStoreMidLayer : public engine::Layer,
                                public engine::SelectorResolver,
                                public engine::MemberAssigner,
                                public NodeAdaptatorListener {
public:
    static constexpr int kRowCount = 6;
    static constexpr int kTopLevel = 3;
    // After a buy press the buttons rest this long: a quick double tap buys once.
    static constexpr float kBuyRestSeconds = 0.35f;

    struct Row {
        const char* itemName;
        const char* timeLabel;
        const char* priceLabel;
        const char* bar;
        const char* buySelector;
        const char* levelLabel;   // optional: "Lv 2/3"
    };
    static const Row kRows[kRowCount];

    static NormalItemStoreMidLayer* create();
    bool init() override;
    const char* getClassName() const override { return "NormalItemStoreMidLayer"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void updatePara();

    void onBuyVoltraPressed(engine::Ref* sender);
    void onBuySilverVoltraPressed(engine::Ref* sender);
    void onBuyLogoPressed(engine::Ref* sender);
    void onBuyYueLaoPressed(engine::Ref* sender);
    void onBuyFuXingPressed(engine::Ref* sender);
    void onBuyCaiShenPressed(engine::Ref* sender);

    // Row look-ups for checks; nullptr when the file lacks the member.
    engine::Node* getTimeLabel(int row) const { return timeLabels_[row]; }
    engine::Node* getPriceLabel(int row) const { return priceLabels_[row]; }
    engine::Node* getLevelLabel(int row) const { return levelLabels_[row]; }
    engine::Scale9Sprite* getLevelBar(int row) const { return bars_[row]; }
    engine::Size getFullBarSize(int row) const { return barSizes_[row]; }
    bool isComplete() const;   // every required member is bound
    bool isBuyResting() const { return buyResting_; }

protected:
    NormalItemStoreMidLayer() = default;

private:
    void buyRow(int row);
    void updateRow(int row);
    void restBuyButtons();

    engine::RefPtr<engine::Node> timeLabels_[kRowCount];
    engine::RefPtr<engine::Node> priceLabels_[kRowCount];
    engine::RefPtr<engine::Scale9Sprite> bars_[kRowCount];
    engine::Size barSizes_[kRowCount];   // each bar as laid out: its full (top-level) size
    engine::RefPtr<engine::Node> levelLabels_[kRowCount];
    bool buyResting_ = false;
};

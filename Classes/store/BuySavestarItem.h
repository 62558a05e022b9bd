#pragma once
// One offer row of the save-star shop: the offer's picture, its price and a buy button
// that tells the shop. Loaded from its own scene file once per list cell and refilled
// whenever the list reuses the cell for another offer.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/sceneio/MemberAssigner.h"
#include "engine/sceneio/SelectorResolver.h"
#include "engine/ui/MenuItem.h"
#include "layout/NodeAdaptatorListener.h"

class BuySavestarItemCallBack;

class BuySavestarItem : public engine::Layer,
                        public engine::SelectorResolver,
                        public engine::MemberAssigner,
                        public NodeAdaptatorListener {
public:
    static constexpr int kPictureTag = 1;   // the offer picture inside goodsPic

    static BuySavestarItem* create();
    bool init() override;
    const char* getClassName() const override { return "BuySavestarItem"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuHandler onResolveMenuSelector(engine::Ref* target, const std::string& selectorName) override;
    // Not adapted: the row keeps its size inside the list.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setGoodsAndPrice(int num, float price);
    // Replaces the offer picture; an unknown frame leaves no picture (never a stale one).
    void setGoodsPic(const std::string& picName);
    void setCallback(BuySavestarItemCallBack* callback) { callback_ = callback; }
    float getGoodsPrice() const { return goodsPrice_; }
    int getGoodsNum() const { return goodsNum_; }
    void onBuySavestar(engine::Ref* sender);

    engine::MenuItem* getBuyButton() const { return btnBySavestar_; }
    engine::Node* getPriceLabel() const { return labelGoodsPrice_; }
    engine::Node* getGoodsPicNode() const { return goodsPic_; }
    const std::string& getPicName() const { return picName_; }

protected:
    BuySavestarItem() = default;

private:
    float goodsPrice_ = 0;
    int goodsNum_ = 0;
    engine::RefPtr<engine::Node> goodsPic_;
    engine::RefPtr<engine::MenuItem> btnBySavestar_;
    engine::RefPtr<engine::Node> labelGoodsPrice_;
    BuySavestarItemCallBack* callback_ = nullptr;   // not owned: the shop outlives its rows
    std::string picName_;
};

#pragma once
// Coins and red envelopes. The scene file's custom property "coinType" says which:
// 3 is a red envelope (never attracted); 1, 2 and 4 are coins. Their worth is the hero's
// business.
#include <string>
#include "objects/CoinKind.h"
#include "objects/GameObj.h"
#include "world/items/ItemAssigners.h"

class CoinNode : public ItemObject,
                 public CoinKind,
                 public ItemAssigners {
public:
    static CoinNode* create();
    bool init() override;
    const char* getClassName() const override { return "CoinNode"; }
    void handleCollisionWith(GameObject* other, void* data) override;
    void playPickUpSound() override;
    bool isCanBeEsort() override;

    int getCoinType() const override { return coinType_; }
    virtual void setCoinType(int type) { coinType_ = type; }
    bool isRedEnvelope() const { return coinType_ == kRedEnvelope; }

    bool onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                const engine::PropertyValue& value) override;

    static constexpr int kRedEnvelope = 3;

private:
    CoinNode() = default;
    int coinType_ = 0;
};

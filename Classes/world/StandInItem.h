#pragma once
// A plain item used by the segment loader for an item class whose own implementation is
// not part of this build. It keeps segment files loadable and playable: it has the kind
// of the class it stands for, takes "coinType", and gives the common reaction (spent and
// hidden on the first hit; the desk is never spent).
#include "engine/sceneio/CustomPropertyAssigner.h"
#include "world/GameObj.h"

class StandInItem : public ItemObject, public engine::CustomPropertyAssigner {
public:
    static StandInItem* create(GameObjectType kind);
    bool initWithKind(GameObjectType kind);
    const char* getClassName() const override { return "StandInItem"; }

    void handleCollisionWith(GameObject* other, void* data) override;
    bool isCanBeEsort() override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                const engine::PropertyValue& value) override;
    int getCoinType() const { return coinType_; }

private:
    StandInItem() = default;
    int coinType_ = 0;
};

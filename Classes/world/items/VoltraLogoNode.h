#pragma once
// The brand logo: an invincible boost in any state.
#include <string>
#include "objects/GameObj.h"
#include "engine/sceneio/CustomPropertyAssigner.h"
#include "engine/sceneio/MemberAssigner.h"

class VoltraLogoNode : public ItemObject, public engine::MemberAssigner, public engine::CustomPropertyAssigner {
public:
    static VoltraLogoNode* create();
    bool init() override;
    const char* getClassName() const override { return "VoltraLogoNode"; }
    void handleCollisionWith(GameObject* other, void* data) override;

    // The item takes part in the file's binding but reads nothing.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                const engine::PropertyValue& value) override;

private:
    VoltraLogoNode() = default;
};

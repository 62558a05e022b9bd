#pragma once
// The scene-file hooks of an item: by default it binds no member and reads no custom
// property; an item that does (CoinNode's "coinType") overrides the one it needs.
#include <string>

#include "engine/sceneio/CustomPropertyAssigner.h"
#include "engine/sceneio/MemberAssigner.h"

class ItemAssigners : public engine::MemberAssigner, public engine::CustomPropertyAssigner {
public:
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override {
        (void)target, (void)memberName, (void)node;
        return false;
    }
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                const engine::PropertyValue& value) override {
        (void)target, (void)name, (void)value;
        return false;
    }
};

#pragma once
// Root of an overlay drawn with the hero: the shield, the YueLao glow and the
// double-score sign. It binds nothing; the files carry the pictures.
#include <string>
#include "engine/scene/Node.h"
#include "engine/sceneio/MemberAssigner.h"

class MaskNode : public engine::Node, public engine::MemberAssigner {
public:
    static MaskNode* create();
    bool init() override { return engine::Node::init(); }
    const char* getClassName() const override { return "MaskNode"; }

    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;

private:
    MaskNode() = default;
};

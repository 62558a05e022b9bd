#pragma once
// The hero's look: the root of "ccb/character_zephyx_.ccbi", one sprite (member
// "zephyxSprite_") and the character's named timelines, run through the file's
// animation manager.
#include <string>
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/sceneio/MemberAssigner.h"

namespace engine {
class AnimationManager;
}

class ZephyxNode : public engine::Node, public engine::MemberAssigner {
public:
    static ZephyxNode* create();
    bool init() override;
    const char* getClassName() const override { return "ZephyxNode"; }

    virtual engine::Sprite* getZephyxSprite() const { return zephyxSprite_.get(); }
    virtual void setZephyxSprite(engine::Sprite* sprite) { zephyxSprite_ = sprite; }

    // Starts (or restarts) the named timeline of the visual node.
    void runTimelineAnimate(engine::Node* node, const char* name);
    bool isRunningTimelineAnimate() const;
    engine::AnimationManager* getAnimationManager() const;

    bool onAssignMember(engine::Ref* target, const std::string& memberName,
                        engine::Node* node) override;

private:
    ZephyxNode() = default;
    engine::RefPtr<engine::Sprite> zephyxSprite_;
};

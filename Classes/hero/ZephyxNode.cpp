/*
 * Binds the sprite a scene file names and plays named timelines through the animation manager kept
 * as the node's user object. The timeline methods look that manager up on each call, so it must be
 * set before they are used; without it they assert, and past the assert they start nothing or
 * answer false.
 */
#include "hero/ZephyxNode.h"

#include "engine/base/Log.h"
#include "engine/sceneio/AnimationManager.h"

using namespace engine;

ZephyxNode* ZephyxNode::create() { return createAutoreleased(new ZephyxNode(), &ZephyxNode::init); }

bool ZephyxNode::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

bool ZephyxNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    if (target != this) return false;
    if (memberName == "zephyxSprite_") {
        Sprite* sprite = dynamic_cast<Sprite*>(node);
        if (!sprite) return false;
        setZephyxSprite(sprite);
        return true;
    }
    return false;
}

AnimationManager* ZephyxNode::getAnimationManager() const {
    return dynamic_cast<AnimationManager*>(getUserObject());
}

// The node argument is ignored: the timeline runs on this object's own manager. A null name does
// nothing.
void ZephyxNode::runTimelineAnimate(Node* node, const char* name) {
    (void)node;
    if (!name) return;
    AnimationManager* manager = getAnimationManager();
    if (!manager) {
        ENGINE_ASSERT(false, "ZephyxNode has no timeline manager");
        return;
    }
    manager->runAnimationsForSequenceNamed(name);
}

bool ZephyxNode::isRunningTimelineAnimate() const {
    AnimationManager* manager = getAnimationManager();
    if (!manager) {
        ENGINE_ASSERT(false, "ZephyxNode has no timeline manager");
        return false;
    }
    // An empty sequence name is taken to mean that no timeline is running.
    return !manager->getRunningSequenceName().empty();
}

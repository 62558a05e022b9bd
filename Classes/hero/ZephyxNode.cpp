#include "hero/ZephyxNode.h"

#include "engine/base/Log.h"
#include "engine/sceneio/AnimationManager.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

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
    return !manager->getRunningSequenceName().empty();
}

ZephyxNodeLoader* ZephyxNodeLoader::loader() {
    ZephyxNodeLoader* l = new ZephyxNodeLoader();
    l->autorelease();
    return l;
}

ZephyxNode* ZephyxNodeLoader::load(const std::string& path) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("ZephyxNode", loader());
    SceneReader* r = new SceneReader(library);
    RefPtr<SceneReader> reader(r);
    r->release();
    return dynamic_cast<ZephyxNode*>(r->readNodeGraphFromFile(path));
}

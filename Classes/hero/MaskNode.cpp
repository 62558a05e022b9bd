#include "hero/MaskNode.h"

#include "engine/base/RefPtr.h"
#include "engine/sceneio/NodeLoaderLibrary.h"
#include "engine/sceneio/SceneReader.h"

using namespace engine;

MaskNode* MaskNode::create() { return createAutoreleased(new MaskNode(), &MaskNode::init); }

bool MaskNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;
}

MaskNodeLoader* MaskNodeLoader::loader() {
    MaskNodeLoader* l = new MaskNodeLoader();
    l->autorelease();
    return l;
}

MaskNode* MaskNodeLoader::load(const std::string& path) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("MaskNode", loader());
    SceneReader* r = new SceneReader(library);
    RefPtr<SceneReader> reader(r);
    r->release();
    return dynamic_cast<MaskNode*>(r->readNodeGraphFromFile(path));
}

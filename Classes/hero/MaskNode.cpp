/*
 * Creates overlay roots as autoreleased nodes and answers false to every member assignment offered
 * to them.
 */
#include "hero/MaskNode.h"

#include "engine/base/RefPtr.h"

using namespace engine;

MaskNode* MaskNode::create() { return createAutoreleased(new MaskNode(), &MaskNode::init); }

bool MaskNode::onAssignMember(Ref* target, const std::string& memberName, Node* node) {
    (void)target; (void)memberName; (void)node;
    return false;
}

/*
 * Adapts a freshly loaded node to the current screen size.
 */
#include "layout/NodeAdaptatorListener.h"

#include "layout/LayoutAdaptator.h"

void NodeAdaptatorListener::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)loader;
    LayoutAdaptator::call_adapt(node);
}

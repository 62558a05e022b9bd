#pragma once
// Screens and dialogs derive from this so that the scene-file reader adapts their layout
// to the screen as soon as their file has been read.
#include "engine/sceneio/NodeLoaderListener.h"

class NodeAdaptatorListener : public engine::NodeLoaderListener {
public:
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // After LayoutAdaptator::refitAll() adapted this layout again for a new screen size:
    // a layout that placed things by its own adapted scale places them again.
    virtual void onLayoutRefit(engine::Node* node) { (void)node; }
};

#pragma once
// Makes ForeGroupLayer nodes for the scene-file reader, and reads a segment file with
// every item class a segment may place.
#include <string>
#include "engine/sceneio/LayerLoader.h"
#include "world/ForeGroupLayer.h"

namespace engine {
class NodeLoaderLibrary;
}

class ForeGroupLayerLoader : public engine::LayerLoaderFor<ForeGroupLayer> {
public:
    static ForeGroupLayerLoader* loader();
    // Reads the segment file and returns its root (autoreleased), or nullptr with a log
    // line when the file cannot be read or its root is not a ForeGroupLayer.
    static ForeGroupLayer* load(const std::string& fileName);
    // The class names a segment file may use, registered into library (tools and tests).
    static void registerSegmentClasses(engine::NodeLoaderLibrary* library);
};

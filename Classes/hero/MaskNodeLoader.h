#pragma once
// Makes MaskNode nodes for the scene-file reader and reads the files whose root is one.
#include <string>

#include "engine/sceneio/NodeLoader.h"
#include "hero/MaskNode.h"

class MaskNodeLoader : public engine::NodeLoaderFor<MaskNode> {
public:
    static MaskNodeLoader* loader();
    static MaskNode* load(const std::string& path);   // nullptr when it fails
};

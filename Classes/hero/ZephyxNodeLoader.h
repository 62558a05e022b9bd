#pragma once
// Makes ZephyxNode nodes for the scene-file reader and reads the files whose root is one.
#include <string>

#include "engine/sceneio/NodeLoader.h"
#include "hero/ZephyxNode.h"

class ZephyxNodeLoader : public engine::NodeLoaderFor<ZephyxNode> {
public:
    static ZephyxNodeLoader* loader();
    // Reads a character file with "ZephyxNode" registered; nullptr when it fails.
    static ZephyxNode* load(const std::string& path);
};

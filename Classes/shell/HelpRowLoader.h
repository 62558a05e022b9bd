#pragma once
// Makes HelpRow nodes for the scene-file reader (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "shell/HelpRow.h"

class HelpRowLoader : public engine::NodeLoaderFor<HelpRow> {
public:
    static HelpRowLoader* loader();
    // Reads "ccb/ui-help-row.ccbi" and returns a new row, or nullptr when reading fails.
    static HelpRow* load();
};

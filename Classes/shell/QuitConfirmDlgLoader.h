#pragma once
// Makes QuitConfirmDlg nodes for the scene-file reader (a plain node loader).
#include "engine/sceneio/NodeLoader.h"
#include "shell/QuitConfirmDlg.h"

class QuitConfirmDlgLoader : public engine::NodeLoaderFor<QuitConfirmDlg> {
public:
    static QuitConfirmDlgLoader* loader();
    // Reads "ccb/ui-quit-confirm.ccbi" and returns its root, or nullptr when reading fails.
    static QuitConfirmDlg* load();
};

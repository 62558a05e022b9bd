/*
 * Reads the help screen's file, with an autoreleased loader registered for "HelpLayer".
 */
#include "shell/HelpLayerLoader.h"

#include "layout/SceneFileLoader.h"

HelpLayerLoader* HelpLayerLoader::loader() { return autoreleased(new HelpLayerLoader()); }

HelpLayer* HelpLayerLoader::load() { return SceneFileLoader::read<HelpLayer>("ccb/ui-help.ccbi", {{"HelpLayer", loader()}}); }

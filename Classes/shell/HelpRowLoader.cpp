/*
 * Reads one help row from its file, with an autoreleased loader registered for "HelpRow".
 */
#include "shell/HelpRowLoader.h"

#include "layout/SceneFileLoader.h"

HelpRowLoader* HelpRowLoader::loader() { return autoreleased(new HelpRowLoader()); }

HelpRow* HelpRowLoader::load() { return SceneFileLoader::read<HelpRow>("ccb/ui-help-row.ccbi", {{"HelpRow", loader()}}); }

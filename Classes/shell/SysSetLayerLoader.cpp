/*
 * Builds the settings layer by reading its scene file with a fresh, autoreleased loader registered
 * for the class name "SysSetLayer".
 */
#include "shell/SysSetLayerLoader.h"

#include "layout/SceneFileLoader.h"

SysSetLayerLoader* SysSetLayerLoader::loader() {
    SysSetLayerLoader* loader = new SysSetLayerLoader();
    loader->autorelease();
    return loader;
}

SysSetLayer* SysSetLayerLoader::load() {
    return SceneFileLoader::read<SysSetLayer>("ui-sys-set", {{"SysSetLayer", loader()}});
}

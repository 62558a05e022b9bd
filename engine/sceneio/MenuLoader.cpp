/*
 * Makes Menu nodes and applies their enabled state and handler priority, leaving all other names
 * to LayerLoader.
 */
#include "engine/sceneio/MenuLoader.h"

#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/ui/Menu.h"

namespace engine {

MenuLoader* MenuLoader::loader() { return autoreleased(new MenuLoader()); }

Node* MenuLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent; (void)reader;
    return Menu::create();
}

PropertyResult MenuLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                         SceneReader* reader) {
    auto* menu = dynamic_cast<Menu*>(node);
    // The node is tested along with the name, so a node that is not a Menu falls through to
    // LayerLoader for these names too.
    if (menu && name == "enabled") {
        bool b;
        if (!readBool(name, value, reader, &b)) return PropertyResult::Invalid;
        menu->setEnabled(b);
        return PropertyResult::Applied;
    }
    if (menu && name == "priority") {
        int p;
        // p is uninitialised until readInt succeeds, so the early return must stay ahead of its
        // use.
        if (!readInt(name, value, reader, &p)) return PropertyResult::Invalid;
        menu->setHandlerPriority(p);
        return PropertyResult::Applied;
    }
    return LayerLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

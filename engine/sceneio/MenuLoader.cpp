#include "engine/sceneio/MenuLoader.h"

#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/ui/Menu.h"

namespace engine {

MenuLoader* MenuLoader::loader() {
    auto* l = new MenuLoader();
    l->autorelease();
    return l;
}

Node* MenuLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent; (void)reader;
    return Menu::create();
}

PropertyResult MenuLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                         SceneReader* reader) {
    auto* menu = dynamic_cast<Menu*>(node);
    if (menu && name == "enabled") {
        bool b;
        if (!SceneValues::parseBool(value, &b)) {
            reader->reportError("'enabled' must be true or false, not '" + value + "'");
            return PropertyResult::Invalid;
        }
        menu->setEnabled(b);
        return PropertyResult::Applied;
    }
    if (menu && name == "priority") {
        int p;
        if (!SceneValues::parseInt(value, &p)) {
            reader->reportError("'priority' must be an integer, not '" + value + "'");
            return PropertyResult::Invalid;
        }
        menu->setHandlerPriority(p);
        return PropertyResult::Applied;
    }
    return LayerLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

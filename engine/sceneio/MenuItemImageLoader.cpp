/*
 * Makes a menu item from up to three pictures, checking each of them before the item is created so
 * that an error can name the picture that is missing. Properties other than the picture names,
 * such as the selector, are left to MenuItemLoader.
 */
#include "engine/sceneio/MenuItemImageLoader.h"

#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {

MenuItemImageLoader* MenuItemImageLoader::loader() { return autoreleased(new MenuItemImageLoader()); }

Node* MenuItemImageLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent;
    std::string normal;
    if (!reader->requireAttribute("normal", &normal)) return nullptr;
    const std::string* selected = reader->getAttribute("selected");
    const std::string* disabled = reader->getAttribute("disabled");
    // An absent selected or disabled is a null entry here, which the loop skips.
    const std::string* names[] = {&normal, selected, disabled};
    for (const std::string* name : names) {
        if (name && !SceneValues::findPicture(*name)) {
            reader->reportError("missing picture '" + *name + "'");
            return nullptr;
        }
    }
    // A state without a picture is passed as an empty name.
    return MenuItemImage::create(normal, selected ? *selected : "", disabled ? *disabled : "");
}

PropertyResult MenuItemImageLoader::applyProperty(Node* node, const std::string& name,
                                                  const std::string& value, SceneReader* reader) {
    if (name == "normal" || name == "selected" || name == "disabled") return PropertyResult::Applied;
    return MenuItemLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

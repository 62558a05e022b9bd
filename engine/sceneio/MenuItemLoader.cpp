/*
 * Applies the properties that menu items share, for this loader and for those derived from it. The
 * main one is the selector, which is joined with the element's target attribute and resolved by
 * the reader into the item's callback.
 */
#include "engine/sceneio/MenuItemLoader.h"

#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItemLoader* MenuItemLoader::loader() { return autoreleased(new MenuItemLoader()); }

Node* MenuItemLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent; (void)reader;
    return MenuItem::create();
}

PropertyResult MenuItemLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                             SceneReader* reader) {
    auto* item = dynamic_cast<MenuItem*>(node);
    // Without a MenuItem there is nothing to set, so the name goes to the base loader.
    if (!item) return NodeLoader::applyProperty(node, name, value, reader);
    if (name == "selector") {
        if (value.empty()) {
            reader->reportError("empty selector");
            return PropertyResult::Invalid;
        }
        // Fetched from the element itself, because target may be handed to applyProperty before or
        // after the selector and is not stored then.
        const std::string* target = reader->getAttribute("target");
        // With no target attribute, a selector "onPlay" is resolved against "root".
        std::string t = target ? *target : "root";
        if (t != "root" && t != "owner") {
            reader->reportError("selector target must be root or owner, not '" + t + "'");
            return PropertyResult::Invalid;
        }
        item->setSelectorName(value);
        item->setCallback(reader->resolveMenuSelector(t, value));
        return PropertyResult::Applied;
    }
    if (name == "target") return PropertyResult::Applied;   // read with the selector
    if (name == "enabled") {
        bool b;
        // b has no initial value; it may be read only after readBool returns true.
        if (!readBool(name, value, reader, &b)) return PropertyResult::Invalid;
        item->setEnabled(b);
        return PropertyResult::Applied;
    }
    if (name == "focusDefault") {
        bool b;
        if (!readBool(name, value, reader, &b)) return PropertyResult::Invalid;
        item->setFocusDefault(b);
        return PropertyResult::Applied;
    }
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

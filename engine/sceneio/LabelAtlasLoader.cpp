/*
 * Builds a LabelAtlas from attributes that are all read while the node is created, since the label
 * needs its picture and cell size at once. A missing or bad attribute fails the load with a null
 * node.
 */
#include "engine/sceneio/LabelAtlasLoader.h"

#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/ui/LabelAtlas.h"

namespace engine {

LabelAtlasLoader* LabelAtlasLoader::loader() { return autoreleased(new LabelAtlasLoader()); }

Node* LabelAtlasLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent;
    std::string charMap, w, h;
    if (!reader->requireAttribute("charMap", &charMap) || !reader->requireAttribute("itemWidth", &w) ||
        !reader->requireAttribute("itemHeight", &h))
        return nullptr;
    int iw = 0, ih = 0;
    // The range test follows the parse, so a width of 0 is refused even though it is an integer.
    if (!SceneValues::parseInt(w, &iw) || !SceneValues::parseInt(h, &ih) || iw <= 0 || ih <= 0) {
        reader->reportError("itemWidth and itemHeight must be positive integers");
        return nullptr;
    }
    const std::string* start = reader->getAttribute("startChar");
    // size() counts bytes, so an empty value fails and so does a character that UTF-8 stores in
    // two bytes.
    if (start && start->size() != 1) {
        reader->reportError("'startChar' must be one character, not '" + *start + "'");
        return nullptr;
    }
    const std::string* text = reader->getAttribute("text");
    LabelAtlas* label = LabelAtlas::create(text ? *text : "", charMap, iw, ih, start ? (*start)[0] : '0');
    if (!label) reader->reportError("missing picture '" + charMap + "'");
    return label;
}

PropertyResult LabelAtlasLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                               SceneReader* reader) {
    // Consumed by createNode; claiming them here keeps them from reaching NodeLoader, which would
    // answer Unknown.
    if (name == "text" || name == "charMap" || name == "itemWidth" || name == "itemHeight" ||
        name == "startChar")
        return PropertyResult::Applied;
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

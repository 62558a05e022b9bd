/*
 * Builds a LabelTTF in one step: createNode gathers and checks the attributes, then passes them
 * together to the label's factory. Only the font is required; the rest have defaults. The first
 * bad value is reported and ends the load, and applyProperty later just acknowledges the names
 * used here.
 */
#include "engine/sceneio/LabelTTFLoader.h"

#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/ui/LabelTTF.h"

namespace engine {

LabelTTFLoader* LabelTTFLoader::loader() { return autoreleased(new LabelTTFLoader()); }

Node* LabelTTFLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent;
    std::string font;
    if (!reader->requireAttribute("font", &font)) return nullptr;
    float size = 20;
    if (const std::string* s = reader->getAttribute("fontSize")) {
        // A size of 0 parses but is refused, and without the attribute the size stays 20.
        if (!SceneValues::parseFloat(*s, &size) || size <= 0) {
            reader->reportError("'fontSize' must be a positive number, not '" + *s + "'");
            return nullptr;
        }
    }
    TextHAlignment align = TextHAlignment::Left;
    if (const std::string* a = reader->getAttribute("align")) {
        if (!SceneValues::parseAlignment(*a, &align)) {
            reader->reportError("unknown align '" + *a + "'");
            return nullptr;
        }
    }
    Size box;
    const std::string* bw = reader->getAttribute("boxWidth");
    const std::string* bh = reader->getAttribute("boxHeight");
    // Each side is parsed only if present, so with boxWidth alone the height keeps the value Size
    // starts with. Unlike fontSize, the sign is not checked.
    if ((bw && !SceneValues::parseFloat(*bw, &box.width)) || (bh && !SceneValues::parseFloat(*bh, &box.height))) {
        reader->reportError("boxWidth and boxHeight must be numbers");
        return nullptr;
    }
    const std::string* text = reader->getAttribute("text");
    LabelTTF* label = LabelTTF::create(text ? *text : "", font, size, box, align);
    if (!label) reader->reportError("cannot make a text label with font '" + font + "'");
    return label;
}

PropertyResult LabelTTFLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                             SceneReader* reader) {
    // Spent in createNode, so there is nothing left to set on the node.
    if (name == "text" || name == "font" || name == "fontSize" || name == "align" || name == "boxWidth" ||
        name == "boxHeight")
        return PropertyResult::Applied;
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

/*
 * Builds a LabelBMFont in createNode from the font, alignment and text, and accepts those same
 * names later without applying them again. Only the font is required.
 */
#include "engine/sceneio/LabelBMFontLoader.h"

#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"
#include "engine/ui/LabelBMFont.h"

namespace engine {

LabelBMFontLoader* LabelBMFontLoader::loader() { return autoreleased(new LabelBMFontLoader()); }

Node* LabelBMFontLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent;
    std::string font;
    if (!reader->requireAttribute("font", &font)) return nullptr;
    TextHAlignment align = TextHAlignment::Left;
    if (const std::string* a = reader->getAttribute("align")) {
        // Left stands when the attribute is absent, but a value that does not parse fails the load
        // and does not fall back to it.
        if (!SceneValues::parseAlignment(*a, &align)) {
            reader->reportError("unknown align '" + *a + "'");
            return nullptr;
        }
    }
    const std::string* text = reader->getAttribute("text");
    LabelBMFont* label = LabelBMFont::create(text ? *text : "", font, align);
    // The null label is still returned, which is what fails the load.
    if (!label) reader->reportError("cannot load bitmap font '" + font + "'");
    return label;
}

PropertyResult LabelBMFontLoader::applyProperty(Node* node, const std::string& name,
                                                const std::string& value, SceneReader* reader) {
    if (name == "text" || name == "font" || name == "align") return PropertyResult::Applied;
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

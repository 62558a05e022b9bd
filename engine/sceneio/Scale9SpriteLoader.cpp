/*
 * Builds a Scale9Sprite from a picture and optional insets. All three of its own attributes are
 * needed at creation, so createNode() reads them from the reader and applyProperty() merely
 * acknowledges them, passing other names to NodeLoader.
 */
#include "engine/sceneio/Scale9SpriteLoader.h"

#include "engine/scene/Scale9Sprite.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"

namespace engine {

Scale9SpriteLoader* Scale9SpriteLoader::loader() { return autoreleased(new Scale9SpriteLoader()); }

Node* Scale9SpriteLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent;
    // frame wins when both attributes are present; file is looked at only without it.
    const std::string* pic = reader->getAttribute("frame");
    if (!pic) pic = reader->getAttribute("file");
    if (!pic) {
        reader->reportError("missing required attribute 'frame' or 'file'");
        return nullptr;
    }
    // Without an insets attribute the default Rect is passed on; a malformed one refuses the node.
    Rect insets;
    if (const std::string* in = reader->getAttribute("insets")) {
        if (!SceneValues::parseRect(*in, &insets)) {
            reader->reportError("'insets' must be x,y,w,h, not '" + *in + "'");
            return nullptr;
        }
    }
    SpriteFrame* frame = SceneValues::findPicture(*pic);
    if (!frame) {
        reader->reportError("missing picture '" + *pic + "'");
        return nullptr;
    }
    return Scale9Sprite::createWithSpriteFrame(frame, insets);
}

PropertyResult Scale9SpriteLoader::applyProperty(Node* node, const std::string& name,
                                                 const std::string& value, SceneReader* reader) {
    if (name == "frame" || name == "file" || name == "insets") return PropertyResult::Applied;
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

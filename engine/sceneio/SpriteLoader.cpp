/*
 * Creates sprites for scene elements and sets their picture, flipping and blending from
 * attributes. The node starts without a picture, which arrives later through applyProperty. Names
 * not handled here go on to NodeLoader.
 */
#include "engine/sceneio/SpriteLoader.h"

#include "engine/scene/Sprite.h"
#include "engine/sceneio/SceneReader.h"
#include "engine/sceneio/SceneValues.h"

namespace engine {

// The returned loader is autoreleased, so whoever wants to keep it must retain it.
SpriteLoader* SpriteLoader::loader() { return autoreleased(new SpriteLoader()); }

Node* SpriteLoader::createNode(Node* parent, SceneReader* reader) {
    (void)parent; (void)reader;
    return Sprite::create();
}

PropertyResult SpriteLoader::applyProperty(Node* node, const std::string& name, const std::string& value,
                                           SceneReader* reader) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite) return NodeLoader::applyProperty(node, name, value, reader);
    if (name == "frame" || name == "file") {
        // Both names use the same lookup, so either accepts a sheet frame, a cached frame or a
        // file.
        SpriteFrame* frame = SceneValues::findPicture(value);
        if (!frame) {
            // The reason is reported before returning Invalid, as the reader expects of loaders;
            // the sprite keeps the frame it had.
            reader->reportError("missing picture '" + value + "'");
            return PropertyResult::Invalid;
        }
        sprite->setDisplayFrame(frame);
        return PropertyResult::Applied;
    }
    if (name == "flipX" || name == "flipY") {
        bool b;
        if (!readBool(name, value, reader, &b)) return PropertyResult::Invalid;
        if (name == "flipX") sprite->setFlipX(b);
        else sprite->setFlipY(b);
        return PropertyResult::Applied;
    }
    if (name == "blend") {
        // Blend names must match exactly: "Additive" is an error, not a fallback to normal.
        if (value == "normal") sprite->setBlendMode(BlendMode::Normal);
        else if (value == "additive") sprite->setBlendMode(BlendMode::Additive);
        else if (value == "multiply") sprite->setBlendMode(BlendMode::Multiply);
        else {
            reader->reportError("unknown blend '" + value + "'");
            return PropertyResult::Invalid;
        }
        return PropertyResult::Applied;
    }
    return NodeLoader::applyProperty(node, name, value, reader);
}

}  // namespace engine

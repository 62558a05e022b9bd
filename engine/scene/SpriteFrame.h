#pragma once
// A rectangle of a texture (pixels, origin top-left) shown by a sprite, with the offset
// of a trimmed frame from the centre of its original size.
#include <string>
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Texture2D;

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rectPixels);
    static SpriteFrame* create(Texture2D* texture, const Rect& rectPixels, const Vec2& offset,
                               const Size& originalSize);
    // The texture by file name (TextureCache); nullptr and a log line when missing.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rectPixels);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }            // pixels
    const Vec2& getOffset() const { return offset_; }        // pixels
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;
    Texture2D* texture_ = nullptr;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine

/*
 * Builds reference-counted records of a texture, a rect, an offset and an original size. The
 * shorter create calls end in the four-argument one, which fills in the fields and retains the
 * texture; the destructor releases it. Without a texture the result is null.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectPixels) {
    // An untrimmed frame: no offset, and the original size is the rect's own.
    return create(texture, rectPixels, Vec2(0, 0), rectPixels.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectPixels, const Vec2& offset,
                                 const Size& originalSize) {
    if (!texture) {
        logError("SpriteFrame: no texture");
        return nullptr;
    }
    auto* f = new SpriteFrame();
    texture->retain();
    f->texture_ = texture;
    f->rect_ = rectPixels;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rectPixels) {
    Texture2D* t = TextureCache::getInstance()->addImage(textureFile);
    if (!t) return nullptr;   // the cache logged the file and reason
    return create(t, rectPixels);
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

}  // namespace engine

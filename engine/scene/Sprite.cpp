/*
 * Shows part of a texture as a quad. The factories check their input, then pass a new sprite
 * through make, which runs an init and hands back an autoreleased object or null. setDisplayFrame
 * passes a frame's texture, offset and rect down to setTexture and setTextureRect, the rect sets
 * the content size, and draw builds the corners from offset and content size. The sprite holds a
 * reference to its texture and its frame and releases both in the destructor.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {
namespace {
// Takes ownership of s: it is autoreleased when init succeeds and deleted otherwise, so the caller
// has nothing to clean up.
template <typename F>
Sprite* make(Sprite* s, F init) {
    if (s && init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}
}  // namespace

Sprite* Sprite::create() {
    return make(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        logError("Sprite: cannot make a sprite of %s", file.c_str());
        return nullptr;
    }
    return createWithTexture(t);
}

Sprite* Sprite::create(const std::string& file, const Rect& rectPixels) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        logError("Sprite: cannot make a sprite of %s", file.c_str());
        return nullptr;
    }
    return createWithTexture(t, rectPixels);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!f) return nullptr;   // the cache logged the name
    return createWithSpriteFrame(f);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        logError("Sprite: no sprite frame");
        return nullptr;
    }
    return make(new Sprite(), [frame](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) {
        logError("Sprite: no texture");
        return nullptr;
    }
    Rect r(0, 0, texture->getPixelsWide(), texture->getPixelsHigh());
    return createWithTexture(texture, r);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectPixels) {
    if (!texture) {
        logError("Sprite: no texture");
        return nullptr;
    }
    return make(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rectPixels); });
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (frame_) frame_->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectPixels) {
    if (!init()) return false;
    // Order matters: while rect_ is still empty, setTexture selects the whole picture, and the
    // requested rect must then replace that.
    setTexture(texture);
    setTextureRect(rectPixels);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setDisplayFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    Redraw::request();
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    // An empty rect means no part was chosen yet, so take the whole texture. A rect set earlier is
    // kept, even when the new texture has another size.
    if (texture_ && rect_.size.width <= 0 && rect_.size.height <= 0) {
        setTextureRect(Rect(0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh()));
    }
}

void Sprite::setTextureRect(const Rect& rectPixels) {
    Redraw::request();
    rect_ = rectPixels;
    setContentSize(rectPixels.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        logError("Sprite::setDisplayFrame: no frame");
        return;
    }
    // Retain before release: setting the current frame again could otherwise free it when this
    // sprite holds the last reference.
    frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    setTexture(frame->getTexture());
    frameOffset_ = frame->getOffset();
    setTextureRect(frame->getRect());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    if (!frame) return false;
    // Compares texture and rect, not the pointer, so another frame object covering the same pixels
    // also counts as displayed.
    return frame->getTexture() == texture_ && frame->getRect() == rect_;
}

SpriteFrame* Sprite::displayFrame() const {
    if (!texture_) return nullptr;
    // Builds a new autoreleased frame on each call, with the rect's size as its original size,
    // instead of returning frame_. A caller that keeps it must retain it.
    return SpriteFrame::create(texture_, rect_, frameOffset_, rect_.size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (!texture_ || opacity == 0 || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // The quad starts at the offset and spans the content size, so changing the content size after
    // the rect stretches the picture.
    const float x0 = frameOffset_.x, y0 = frameOffset_.y;
    const float x1 = x0 + contentSize_.width, y1 = y0 + contentSize_.height;
    const Color4B tint(color_.r, color_.g, color_.b, opacity);
    if (nodeToWorld.b == 0 && nodeToWorld.c == 0) {
        // Neither turned nor skewed, as most sprites are: two corners say where it lands.
        const Vec2 bl = nodeToWorld.apply(Vec2(flipX_ ? x1 : x0, flipY_ ? y1 : y0));
        // A flip swaps coordinates before the transform: with x0 = 2 and x1 = 12, flipX_ puts the
        // texture's left edge at 12 and its right edge at 2.
        const Vec2 tr = nodeToWorld.apply(Vec2(flipX_ ? x0 : x1, flipY_ ? y0 : y1));
        renderer.drawUprightTexturedQuad(texture_, rect_, bl, tr, tint, blend_);
        return;
    }
    Vec2 bl = nodeToWorld.apply(Vec2(x0, y0)), br = nodeToWorld.apply(Vec2(x1, y0));
    Vec2 tr = nodeToWorld.apply(Vec2(x1, y1)), tl = nodeToWorld.apply(Vec2(x0, y1));
    // Flipping swaps which screen corner each texture corner lands on.
    if (flipX_) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    // With both flips set, the two rounds of swaps leave bl exchanged with tr, and br with tl.
    if (flipY_) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
    const Vec2 corners[4] = {bl, br, tr, tl};
    renderer.drawTexturedQuad(texture_, rect_, corners, tint, blend_);
}

}  // namespace engine

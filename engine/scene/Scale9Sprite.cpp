/*
 * Stretches a picture to any content size by cutting it into a 3 x 3 grid and drawing each cell as
 * its own quad. The factories all lead to initWithFrame(), which retains the frame and sets the
 * default insets and size. The insets rectangle marks the centre cell in source pixels, and draw()
 * turns it into source and destination bands each time, so a later size change needs no other
 * step.
 */
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>
#include "engine/base/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect()); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    SpriteFrame* f = SpriteFrame::create(file, Rect());
    if (!f) {
        logError("Scale9Sprite: cannot use %s", file.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(f, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrameName(name, Rect());
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!f) return nullptr;
    return createWithSpriteFrame(f, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        logError("Scale9Sprite: no sprite frame");
        return nullptr;
    }
    auto* s = new Scale9Sprite();
    if (!s->initWithFrame(frame, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scale9Sprite::~Scale9Sprite() {
    if (frame_) frame_->release();
}

bool Scale9Sprite::initWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!Node::init()) return false;
    // A frame made from a whole file has an empty rect: take the texture's size.
    Rect r = frame->getRect();
    if (r.size.width <= 0 || r.size.height <= 0) {
        Texture2D* t = frame->getTexture();
        // From here on frame is the replacement covering the whole texture, and that is the one
        // retained and later released.
        frame = SpriteFrame::create(t, Rect(0, 0, t->getPixelsWide(), t->getPixelsHigh()));
        if (!frame) return false;
    }
    frame->retain();
    frame_ = frame;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // frame_ must already be set, since the insets are worked out from getOriginalSize(), which is
    // empty without a frame.
    setCapInsets(capInsets);
    setContentSize(frame_->getRect().size);
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getRect().size : Size(); }

void Scale9Sprite::setCapInsets(const Rect& insets) {
    const Size o = getOriginalSize();
    // An empty centre means even thirds: a 30 x 60 picture gets a centre of 10 x 20 starting at
    // (10, 20).
    if (insets.size.width <= 0 || insets.size.height <= 0) {
        insets_ = Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
        return;
    }
    // Keep the centre inside the picture so no slice reads outside it.
    float x = std::clamp(insets.origin.x, 0.0f, o.width), y = std::clamp(insets.origin.y, 0.0f, o.height);
    // The size is cut to what remains after the origin: with width 30, x 20 and a requested width
    // of 15, w becomes 10.
    float w = std::min(insets.size.width, o.width - x), h = std::min(insets.size.height, o.height - y);
    insets_ = Rect(x, y, w, h);
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (!frame_ || opacity == 0) return;
    const Rect src = frame_->getRect();
    // Source bands (pixels, from the picture's left and top edges).
    const float sx[4] = {0, insets_.getMinX(), insets_.getMaxX(), src.size.width};
    const float sy[4] = {0, insets_.getMinY(), insets_.getMaxY(), src.size.height};
    // Destination bands (design units, from the left and bottom); corners shrink evenly
    // when the content is smaller than both corners together.
    const float W = contentSize_.width, H = contentSize_.height;
    // Borders start at their source size, one pixel to one design unit, so only the middle bands
    // stretch.
    float left = sx[1], right = sx[3] - sx[2], top = sy[1], bottom = sy[3] - sy[2];
    if (left + right > W && left + right > 0) {
        // Borders of 10 and 10 in a width of 10 give k = 0.5, so each becomes 5 and the middle
        // column has no width left. The two axes shrink independently.
        float k = W / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > H && top + bottom > 0) {
        float k = H / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float dx[4] = {0, left, W - right, W};
    // Source y grows downwards while node y grows upwards, so these values descend. With H = 50
    // and borders of 10 they are 50, 40, 10, 0, and dh below subtracts the next entry from the
    // current one.
    const float dy[4] = {H, H - top, bottom, 0};   // same order as sy: top band first
    const Color4B tint(color_.r, color_.g, color_.b, opacity);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            float dw = dx[col + 1] - dx[col], dh = dy[row] - dy[row + 1];
            // Empty cells are skipped, such as a border of zero width or a middle squeezed out by
            // shrunken corners.
            if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
            // Bands are relative to the picture, so the frame's origin is added to reach its place
            // in the texture.
            Rect part(src.origin.x + sx[col], src.origin.y + sy[row], sw, sh);
            // Corners run bottom-left, bottom-right, top-right, top-left in node space. Each is
            // transformed separately, so rotation and scale carry through to every cell.
            const Vec2 corners[4] = {nodeToWorld.apply(Vec2(dx[col], dy[row + 1])),
                                     nodeToWorld.apply(Vec2(dx[col + 1], dy[row + 1])),
                                     nodeToWorld.apply(Vec2(dx[col + 1], dy[row])),
                                     nodeToWorld.apply(Vec2(dx[col], dy[row]))};
            renderer.drawTexturedQuad(frame_->getTexture(), part, corners, tint, BlendMode::Normal);
        }
    }
}

}  // namespace engine

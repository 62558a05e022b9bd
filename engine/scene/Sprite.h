#pragma once
// A textured rectangle: a texture (or sprite frame) part, tinted by colour and opacity,
// optionally flipped, drawn with a blend mode. Its content size is the frame's size.
#include <string>
#include "engine/base/Geometry.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();                                     // no texture (draws nothing)
    static Sprite* create(const std::string& file);              // nullptr + log when missing
    static Sprite* create(const std::string& file, const Rect& rectPixels);
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectPixels);
    ~Sprite() override;

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rectPixels);
    bool initWithSpriteFrame(SpriteFrame* frame);
    const char* getClassName() const override { return "Sprite"; }

    void setTexture(Texture2D* texture);          // keeps the rect; whole texture if none
    Texture2D* getTexture() const { return texture_; }
    void setTextureRect(const Rect& rectPixels);  // also sets the content size
    const Rect& getTextureRect() const { return rect_; }
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(SpriteFrame* frame) const;
    SpriteFrame* displayFrame() const;            // a frame of the current texture and rect

    void setFlipX(bool flip) {
        if (flip != flipX_) Redraw::request();
        flipX_ = flip;
    }
    void setFlipY(bool flip) {
        if (flip != flipY_) Redraw::request();
        flipY_ = flip;
    }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendMode(BlendMode mode) {
        blend_ = mode;
        Redraw::request();
    }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

protected:
    Sprite() = default;

private:
    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;     // the last frame set, for isFrameDisplayed
    Rect rect_;
    Vec2 frameOffset_;                 // trimmed-frame offset, pixels
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine

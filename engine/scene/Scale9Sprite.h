#pragma once
// A nine-slice picture: corners keep their size, edges and centre stretch to the content
// size. capInsets is the stretchable centre rectangle in the source picture's pixels
// (origin top-left); an empty rectangle means the middle third on both axes.
#include <string>
#include "engine/scene/Node.h"

namespace engine {
class SpriteFrame;
class Texture2D;

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    ~Scale9Sprite() override;
    const char* getClassName() const override { return "Scale9Sprite"; }

    void setPreferredSize(const Size& s) { setContentSize(s); }
    Size getPreferredSize() const { return getContentSize(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return insets_; }
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

private:
    Scale9Sprite() = default;
    bool initWithFrame(SpriteFrame* frame, const Rect& capInsets);
    SpriteFrame* frame_ = nullptr;
    Rect insets_;
};

}  // namespace engine

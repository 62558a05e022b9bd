#pragma once
// A layer filled with one colour; the colour's alpha is its opacity.
#include "engine/platform/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static ColorLayer* create();                                   // transparent black, win size
    static ColorLayer* create(const Color4B& color);               // win size
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    const char* getClassName() const override { return "ColorLayer"; }

    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);
    void setBlendMode(BlendMode mode) {
        blend_ = mode;
        Redraw::request();
    }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

protected:
    ColorLayer() = default;

private:
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine

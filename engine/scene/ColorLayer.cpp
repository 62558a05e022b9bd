/*
 * Draws a rectangle of the node's content size in one colour, with the layer's blend mode. The
 * create overloads end in the one taking a size, and later size changes only alter the content
 * size that draw reads.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/scene/Director.h"

namespace engine {
ColorLayer* ColorLayer::create() { return create(Color4B(0, 0, 0, 0)); }

ColorLayer* ColorLayer::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    auto* l = new ColorLayer();
    if (l->initWithColor(color, width, height)) {
        // The caller receives an autoreleased object and must retain it, or hand it to an owner
        // that does, before the pool drains.
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    color_ = Color3B(color.r, color.g, color.b);
    opacity_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::changeWidth(float w) { setContentSize(Size(w, contentSize_.height)); }
void ColorLayer::changeHeight(float h) { setContentSize(Size(contentSize_.width, h)); }
void ColorLayer::changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    const float w = contentSize_.width, h = contentSize_.height;
    if (w <= 0 || h <= 0) return;
    // Each corner is transformed by itself, in order around the edge, so a rotated or skewed layer
    // keeps its shape.
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2(0, 0)), nodeToWorld.apply(Vec2(w, 0)),
                             nodeToWorld.apply(Vec2(w, h)), nodeToWorld.apply(Vec2(0, h))};
    renderer.drawSolidQuad(corners, Color4B(color_.r, color_.g, color_.b, opacity), blend_);
}

}  // namespace engine

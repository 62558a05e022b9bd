#pragma once
// Draws nodes into a texture (one pixel per design unit) and shows it through a sprite:
//   rt->beginWithClear(0,0,0,0); rt->visitNode(scene); rt->end();
#include <string>
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    // nullptr and a log line when there is no renderer to draw with.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    const char* getClassName() const override { return "RenderTexture"; }

    bool begin();                                   // keeps the old content
    bool beginWithClear(float r, float g, float b, float a);
    void visitNode(Node* node);                     // draws node as it sits in the world
    void end();
    void clear(float r, float g, float b, float a);
    bool saveToFile(const std::string& pngPath);

    Sprite* getSprite() const { return sprite_; }   // a child; flipped so it shows upright
    Texture2D* getTexture() const { return texture_; }

private:
    RenderTexture() = default;
    bool initWithSize(int width, int height);
    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    bool active_ = false;
};

}  // namespace engine

#pragma once
// A parent for many sprites of one texture. It draws its children like any node; keeping
// the texture here lets loaders and game code group sprites of one sheet.
#include <string>
#include "engine/scene/Node.h"

namespace engine {
class Texture2D;

class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = 29);
    ~SpriteBatchNode() override;
    const char* getClassName() const override { return "SpriteBatchNode"; }
    Texture2D* getTexture() const { return texture_; }

private:
    SpriteBatchNode() = default;
    Texture2D* texture_ = nullptr;
};

}  // namespace engine

#include "engine/ui/LabelAtlas.h"

#include "engine/base/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"

namespace engine {

LabelAtlas::LabelAtlas() = default;
LabelAtlas::~LabelAtlas() = default;

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, char startCharMap) {
    auto* label = new LabelAtlas();
    if (label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, char startCharMap) {
    if (!Node::init()) return false;
    if (itemWidth <= 0 || itemHeight <= 0) {
        logError("LabelAtlas: cell size %dx%d of '%s' is not positive", itemWidth, itemHeight, charMapFile.c_str());
        return false;
    }
    Texture2D* tex = TextureCache::getInstance()->addImage(charMapFile);
    if (!tex) return false;
    texture_ = tex;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startCharMap;
    columns_ = tex->getPixelsWide() / itemWidth;
    rows_ = tex->getPixelsHigh() / itemHeight;
    text_ = text;
    setContentSize(Size(static_cast<float>(itemWidth_ * text_.size()), static_cast<float>(itemHeight_)));
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    setContentSize(Size(static_cast<float>(itemWidth_ * text_.size()), static_cast<float>(itemHeight_)));
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (!texture_ || columns_ <= 0) return;
    Color4B tint(color_.r, color_.g, color_.b, opacity);
    const int cells = columns_ * rows_;
    for (size_t i = 0; i < text_.size(); ++i) {
        int idx = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(startChar_);
        if (idx < 0 || idx >= cells) continue;   // not in the atlas: leave the cell empty
        Rect tex(static_cast<float>((idx % columns_) * itemWidth_), static_cast<float>((idx / columns_) * itemHeight_),
                 static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
        float x0 = static_cast<float>(i * itemWidth_), x1 = x0 + itemWidth_;
        Vec2 corners[4] = {nodeToWorld.apply(Vec2(x0, 0)), nodeToWorld.apply(Vec2(x1, 0)),
                           nodeToWorld.apply(Vec2(x1, static_cast<float>(itemHeight_))),
                           nodeToWorld.apply(Vec2(x0, static_cast<float>(itemHeight_)))};
        renderer.drawTexturedQuad(texture_, tex, corners, tint, BlendMode::Normal);
    }
}

}  // namespace engine

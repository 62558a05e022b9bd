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
    layOut();
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void LabelAtlas::setMaxWidth(float width) {
    maxWidth_ = width > 0 ? width : 0;
    layOut();
}

void LabelAtlas::layOut() {
    const float natural = static_cast<float>(itemWidth_ * text_.size());
    cellScale_ = (maxWidth_ > 0 && natural > maxWidth_) ? maxWidth_ / natural : 1;
    // The row keeps its height, so a shrunk number stays centred where the label sits.
    setContentSize(Size(natural * cellScale_, static_cast<float>(itemHeight_)));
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
        const float w = itemWidth_ * cellScale_, h = itemHeight_ * cellScale_;
        const float x0 = i * w, x1 = x0 + w;
        const float y0 = (itemHeight_ - h) / 2, y1 = y0 + h;
        Vec2 corners[4] = {nodeToWorld.apply(Vec2(x0, y0)), nodeToWorld.apply(Vec2(x1, y0)),
                           nodeToWorld.apply(Vec2(x1, y1)), nodeToWorld.apply(Vec2(x0, y1))};
        renderer.drawTexturedQuad(texture_, tex, corners, tint, BlendMode::Normal);
    }
}

}  // namespace engine

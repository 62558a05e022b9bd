/*
 * Draws a string as a single quad by copying cells of a fixed-grid picture into a texture that
 * belongs to the label. layOut runs at once when the text or the maximum width changes, so the
 * content size is current, while the costlier composeText waits behind textChanged_ until draw or
 * getTextTexture needs the picture. Shrinking happens only in the corners of the quad, so a new
 * maximum width needs no new picture.
 */
#include "engine/ui/LabelAtlas.h"

#include <algorithm>
#include <vector>
#include "engine/base/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"

namespace engine {

// Defined here because the header only forward-declares Texture2D, and the RefPtr members need the
// full type to release it.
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
    // Has to come before the divisions below, which would otherwise divide by zero.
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
    // Counts whole cells only: a picture 125 pixels wide with 12 pixel cells has 10 columns, and
    // the last 5 pixels are not used.
    columns_ = tex->getPixelsWide() / itemWidth;
    rows_ = tex->getPixelsHigh() / itemHeight;
    text_ = text;
    layOut();
    textChanged_ = true;
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
    textChanged_ = true;   // pictured when next drawn: frames that are not drawn pay nothing
    Redraw::request();
}

void LabelAtlas::setMaxWidth(float width) {
    maxWidth_ = width > 0 ? width : 0;
    layOut();
}

void LabelAtlas::layOut() {
    const float natural = static_cast<float>(itemWidth_ * text_.size());
    // Eight cells of 20 make 160; with a maximum of 120 the scale is 0.75. Empty text has a
    // natural width of 0, which is never above the maximum, so there is no division by zero.
    cellScale_ = (maxWidth_ > 0 && natural > maxWidth_) ? maxWidth_ / natural : 1;
    // The row keeps its height, so a shrunk number stays centred where the label sits.
    setContentSize(Size(natural * cellScale_, static_cast<float>(itemHeight_)));
}

// Copies each character's cell from the atlas into the text's own picture.
void LabelAtlas::composeText() {
    textChanged_ = false;
    // columns_ is 0 when the atlas is narrower than one cell, and the cell lookup below divides by
    // it.
    if (!texture_ || columns_ <= 0 || text_.empty()) {
        textTexture_.reset();
        return;
    }
    const PixelBox& shown = texture_->getShownBox();
    const std::vector<uint8_t>& atlas = texture_->getShownPixels();
    const int width = itemWidth_ * static_cast<int>(text_.size());
    // Starts fully transparent, so whatever is not copied stays see-through.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * itemHeight_ * 4, 0);
    const int cells = columns_ * rows_;
    for (size_t i = 0; i < text_.size() && !atlas.empty(); ++i) {
        // Both sides go through unsigned char, so bytes above 127 do not turn negative. With '0'
        // as the first character, '7' gives 55 - 48 = 7.
        const int idx = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(startChar_);
        if (idx < 0 || idx >= cells) continue;   // not in the atlas: leave the cell empty
        // Cells are counted row by row: in an atlas of 10 columns, index 12 is column 2 of row 1.
        const int cellX = (idx % columns_) * itemWidth_, cellY = (idx / columns_) * itemHeight_;
        for (int y = 0; y < itemHeight_; ++y) {
            const int sy = cellY + y - shown.y;
            if (sy < 0 || sy >= shown.height) continue;
            // The part of the cell's row that the atlas keeps (it holds what shows only).
            const int x0 = std::max(0, shown.x - cellX), x1 = std::min(itemWidth_, shown.x + shown.width - cellX);
            // x0 and x1 are columns within the cell. For a 12 wide cell at 24 and a kept box from
            // 26 to 30 they are 2 and 6; a cell outside the box gives an empty range.
            if (x1 <= x0) continue;
            const uint8_t* from = &atlas[(static_cast<size_t>(sy) * shown.width + (cellX + x0 - shown.x)) * 4];
            std::copy(from, from + (x1 - x0) * 4, &rgba[(static_cast<size_t>(y) * width + i * itemWidth_ + x0) * 4]);
        }
    }
    // An existing texture is refilled, so the pointer from getTextTexture can stay the same while
    // its picture changes.
    if (textTexture_) {
        textTexture_->updatePixels(width, itemHeight_, rgba.data());
    } else {
        textTexture_ = Texture2D::createFromSurfacePixels(width, itemHeight_, rgba.data());
    }
}

// The text's picture at its natural size, drawn shrunk to the row when the text is cut to
// the maximum width.
Texture2D* LabelAtlas::getTextTexture() {
    if (textChanged_) composeText();
    return textTexture_;
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    if (textChanged_) composeText();
    if (!textTexture_) return;
    const float tw = static_cast<float>(textTexture_->getPixelsWide()), th = static_cast<float>(itemHeight_);
    const float w = tw * cellScale_, h = th * cellScale_;
    // Centres the shrunk text in the row: with a height of 30 and a scale of 0.5 it runs from 7.5
    // to 22.5.
    const float y0 = (th - h) / 2, y1 = y0 + h;
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2(0, y0)), nodeToWorld.apply(Vec2(w, y0)),
                             nodeToWorld.apply(Vec2(w, y1)), nodeToWorld.apply(Vec2(0, y1))};
    renderer.drawTexturedQuad(textTexture_, Rect(0, 0, tw, th), corners, Color4B(color_.r, color_.g, color_.b, opacity),
                              BlendMode::Normal);
}

}  // namespace engine

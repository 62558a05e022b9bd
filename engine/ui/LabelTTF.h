#pragma once
// A text label rendered from a TrueType font file at a size, optionally wrapped in a box
// of the given dimensions with a horizontal alignment. Its size and line breaks are those
// of the font at that size in design units; its pixels are made at the scale it is drawn
// at (the director's pixels per design unit times the label's own drawn scale), so text
// stays sharp on a large screen. They are made again when the text changes or that scale
// moves, as after a refit or a new window size.
#include <string>
#include "engine/base/RefPtr.h"
#include "engine/platform/FontRasterizer.h"
#include "engine/scene/Node.h"
#include "engine/ui/LabelProtocol.h"

namespace engine {
class Texture2D;

class LabelTTF : public Node, public LabelProtocol {
public:
    // fontFile is resolved along the search paths (".ttf" appended when it has no
    // extension); a missing font falls back to the engine's default font with a log line.
    static LabelTTF* create(const std::string& text, const std::string& fontFile, float size);
    static LabelTTF* create(const std::string& text, const std::string& fontFile, float size,
                            const Size& dimensions, TextHAlignment alignment);
    bool initWithString(const std::string& text, const std::string& fontFile, float size,
                        const Size& dimensions, TextHAlignment alignment);
    ~LabelTTF() override;
    const char* getClassName() const override { return "LabelTTF"; }
    std::string getDumpText() const override { return text_; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return size_; }
    void setDimensions(const Size& dimensions);
    void setHorizontalAlignment(TextHAlignment alignment);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;
    // The pixels last made (none before the first draw of a text) and their scale.
    Texture2D* getTexture() const { return texture_.get(); }
    float getPixelScale() const { return pixelScale_; }

protected:
    LabelTTF();

private:
    void relayout();                   // new text or box: size now, pixels at the next draw
    void renderPixels(float scale);
    static float drawnScale(const AffineTransform& nodeToWorld);

    RefPtr<Texture2D> texture_;
    FontRasterizer::Layout layout_;
    float pixelScale_ = 0;             // 0: the pixels are out of date
    std::string text_;
    std::string fontPath_;
    float size_ = 12;
    Size dimensions_;
    TextHAlignment alignment_ = TextHAlignment::Left;
};

}  // namespace engine

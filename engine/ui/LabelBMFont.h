#pragma once
// A label drawn with a bitmap font: an AngelCode text .fnt description and its page
// pictures. Glyphs are laid out on construction and on each change of text only.
#include <string>
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/LabelProtocol.h"

namespace engine {
class BMFontConfiguration;
class Texture2D;

class LabelBMFont : public Node, public LabelProtocol {
public:
    // nullptr (and a log line) when the font or one of its pages cannot be loaded.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                               TextHAlignment alignment = TextHAlignment::Left);
    bool initWithString(const std::string& text, const std::string& fntFile,
                        TextHAlignment alignment);
    ~LabelBMFont() override;
    const char* getClassName() const override { return "LabelBMFont"; }
    std::string getDumpText() const override { return text_; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }
    void setAlignment(TextHAlignment alignment);
    const std::string& getFntFile() const { return fntFile_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) override;

protected:
    LabelBMFont();

private:
    struct Glyph { int page; Rect tex; Rect dest; };
    void layout();

    RefPtr<BMFontConfiguration> config_;
    std::vector<RefPtr<Texture2D>> pages_;
    std::vector<Glyph> glyphs_;
    std::string text_;
    std::string fntFile_;
    TextHAlignment alignment_ = TextHAlignment::Left;
};

}  // namespace engine

/*
 * Lays out UTF-8 text as rectangles cut from the pages of a bitmap font and draws one quad for
 * each. initWithString fetches the shared configuration and loads its pages; layout then turns the
 * text into pairs of source and destination rectangles, and does so again when the text or the
 * alignment changes. draw only transforms the stored rectangles and looks nothing up in the font.
 * layout uses config_ unchecked, so the setters need a successful initWithString before them.
 */
#include "engine/ui/LabelBMFont.h"

#include <algorithm>
#include "engine/base/Log.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"
#include "engine/ui/BMFontConfiguration.h"

namespace engine {

LabelBMFont::LabelBMFont() = default;
LabelBMFont::~LabelBMFont() = default;

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, TextHAlignment alignment) {
    auto* label = new LabelBMFont();
    if (label->initWithString(text, fntFile, alignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile, TextHAlignment alignment) {
    if (!Node::init()) return false;
    BMFontConfiguration* config = BMFontConfiguration::configurationForFile(fntFile);
    if (!config) return false;
    for (const std::string& page : config->getPagePaths()) {
        // An empty path is an id the .fnt left out. It fails the label, because pages_ is indexed
        // by page id and must have no gaps.
        Texture2D* tex = page.empty() ? nullptr : TextureCache::getInstance()->addImage(page);
        if (!tex) {
            logError("LabelBMFont: page '%s' of '%s' cannot be loaded", page.c_str(), fntFile.c_str());
            return false;
        }
        pages_.emplace_back(tex);
    }
    config_ = config;
    fntFile_ = fntFile;
    alignment_ = alignment;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    text_ = text;
    // Comes last, as it reads config_, alignment_ and text_.
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
    Redraw::request();
}

void LabelBMFont::setAlignment(TextHAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    layout();
}

// Next code point of UTF-8 text; malformed bytes come out as themselves.
static unsigned nextCodePoint(const std::string& s, size_t* i) {
    unsigned char c = static_cast<unsigned char>(s[(*i)++]);
    // The lead byte tells how many bytes follow and which of its own bits count. For C3 A9 one
    // byte follows, and (0x03 << 6) | 0x29 gives 0xE9.
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    unsigned cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0f : extra == 1 ? c & 0x1f : c;
    for (int k = 0; k < extra; ++k) {
        // The length test guards the read after it. On a broken sequence the index stays on the
        // offending byte, which is then read as a new start.
        if (*i >= s.size() || (static_cast<unsigned char>(s[*i]) & 0xc0) != 0x80) return c;
        cp = (cp << 6) | (static_cast<unsigned char>(s[(*i)++]) & 0x3f);
    }
    return cp;
}

// Works in two passes: the first places glyphs from the top left and measures each line, the
// second aligns the lines and flips y, for which the total width and height must be known.
void LabelBMFont::layout() {
    glyphs_.clear();
    const float lineH = config_->getLineHeight();
    // first and end bound a half-open range in glyphs_; an empty line has both equal.
    struct Line { size_t first, end; float width; };
    std::vector<Line> lines{{0, 0, 0}};
    float penX = 0;
    unsigned prev = 0;
    size_t i = 0;
    int lineNo = 0;
    while (i < text_.size()) {
        unsigned cp = nextCodePoint(text_, &i);
        if (cp == '\n') {
            lines.back().end = glyphs_.size();
            lines.push_back({glyphs_.size(), glyphs_.size(), 0});
            penX = 0;
            // 0 means no left neighbour, so no kerning reaches across a line break.
            prev = 0;
            ++lineNo;
            continue;
        }
        const BMFontConfiguration::Glyph* g = config_->glyph(cp);
        // prev is kept, so the characters on either side of a missing one are kerned as
        // neighbours.
        if (!g) continue;   // a character the font lacks takes no room
        if (prev) penX += config_->kerning(prev, cp);
        // Top-down inside the line; flipped to y-up once the line count is known.
        Rect dest(penX + g->xOffset, lineNo * lineH + g->yOffset, g->rect.size.width, g->rect.size.height);
        glyphs_.push_back({g->page, g->rect, dest});
        penX += g->xAdvance;
        lines.back().width = std::max(lines.back().width, std::max(penX, dest.getMaxX()));
        prev = cp;
    }
    lines.back().end = glyphs_.size();
    float width = 0;
    for (const auto& l : lines) width = std::max(width, l.width);
    float height = lineH * lines.size();
    for (const auto& l : lines) {
        // In a text 100 wide, a line of 60 moves by 20 when centred and by 40 when set right.
        float shift = alignment_ == TextHAlignment::Center ? (width - l.width) / 2
                    : alignment_ == TextHAlignment::Right  ? width - l.width
                                                           : 0;
        for (size_t k = l.first; k < l.end; ++k) {
            Rect& d = glyphs_[k].dest;
            d.origin.x += shift;
            // Turns the distance from the top into a lower edge: in a text 40 high, a glyph of
            // height 10 placed 5 down ends up at 25.
            d.origin.y = height - d.origin.y - d.size.height;
        }
    }
    // lines holds one entry even for empty text, so the zero height is set here explicitly.
    setContentSize(Size(width, text_.empty() ? 0 : height));
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    Color4B tint(color_.r, color_.g, color_.b, opacity);
    for (const Glyph& g : glyphs_) {
        if (g.page < 0 || static_cast<size_t>(g.page) >= pages_.size()) continue;
        const Rect& d = g.dest;
        Vec2 corners[4] = {nodeToWorld.apply(Vec2(d.getMinX(), d.getMinY())),
                           nodeToWorld.apply(Vec2(d.getMaxX(), d.getMinY())),
                           nodeToWorld.apply(Vec2(d.getMaxX(), d.getMaxY())),
                           nodeToWorld.apply(Vec2(d.getMinX(), d.getMaxY()))};
        renderer.drawTexturedQuad(pages_[g.page], g.tex, corners, tint, BlendMode::Normal);
    }
}

}  // namespace engine

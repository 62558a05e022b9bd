#pragma once
// A parsed AngelCode text .fnt file: line height, pages (picture paths) and glyphs.
// Configurations are cached by path, since every label of a font shares one.
#include <map>
#include <string>
#include <vector>
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class BMFontConfiguration : public Ref {
public:
    struct Glyph {
        Rect rect;              // in the page picture, pixels, origin top-left
        float xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };

    // Cached; nullptr and a log line when the file is missing or not a text .fnt.
    static BMFontConfiguration* configurationForFile(const std::string& fntFile);
    // Parses text; dir is prepended to page file names. nullptr and *error when malformed.
    static BMFontConfiguration* createWithText(const std::string& text, const std::string& dir,
                                               std::string* error);
    static void purgeCache();

    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    const std::vector<std::string>& getPagePaths() const { return pages_; }
    const Glyph* glyph(unsigned codePoint) const;
    float kerning(unsigned first, unsigned second) const;

private:
    BMFontConfiguration() = default;
    bool parse(const std::string& text, const std::string& dir, std::string* error);

    float lineHeight_ = 0, base_ = 0;
    std::vector<std::string> pages_;
    std::map<unsigned, Glyph> glyphs_;
    std::map<std::pair<unsigned, unsigned>, float> kerning_;
};

}  // namespace engine

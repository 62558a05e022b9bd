#pragma once
// Turns text into RGBA pixels with a TrueType font (white glyphs on transparent, so a
// label can tint them), laid out at one size and drawn at any scale of it. The only place
// that talks to SDL_ttf; fonts are kept open by path and size.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontRasterizer {
public:
    enum class Align { Left, Center, Right };

    // Where a text's lines break and how large its box is, measured at the point size: the
    // size a label takes in design units, whatever scale its pixels are drawn at.
    struct Layout {
        std::vector<std::string> lines;
        int width = 0, height = 0;
        int lineSkip = 0;
        bool boxed = false;   // width and height were given, not measured
    };

    // Lines break at '\n' and, when wrapWidth > 0, between words to fit it. The box is at
    // least boxWidth x boxHeight when those are > 0 (text at the top). false and a log
    // line when the font cannot be opened.
    static bool layout(const std::string& fontPath, int pointSize, const std::string& text, float wrapWidth,
                       float boxWidth, float boxHeight, Layout* out);
    // The layout's lines drawn with the font at `scale` times the point size, into about
    // `scale` times its box (an unboxed line that the larger size hints a pixel wider keeps
    // its last glyph whole). scale 1 gives the layout's own size exactly.
    static bool render(const std::string& fontPath, int pointSize, const Layout& layout, Align align, float scale,
                       std::vector<uint8_t>* rgba, int* width, int* height);
    static int lineHeight(const std::string& fontPath, int pointSize);   // 0 when unusable
    static void closeAll();
};

}  // namespace engine

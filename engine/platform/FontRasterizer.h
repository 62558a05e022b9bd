#pragma once
// Turns text into RGBA pixels with a TrueType font (white glyphs on transparent, so a
// label can tint them). The only place that talks to SDL_ttf; fonts are kept open by
// path and size.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontRasterizer {
public:
    enum class Align { Left, Center, Right };

    // Lines break at '\n' and, when wrapWidth > 0, between words to fit it. The result is
    // at least boxWidth x boxHeight when those are > 0 (text at the top). false and a log
    // line when the font cannot be opened.
    static bool rasterize(const std::string& fontPath, int pointSize, const std::string& text,
                          float wrapWidth, float boxWidth, float boxHeight, Align align,
                          std::vector<uint8_t>* rgba, int* width, int* height);
    static int lineHeight(const std::string& fontPath, int pointSize);   // 0 when unusable
    static void closeAll();
};

}  // namespace engine

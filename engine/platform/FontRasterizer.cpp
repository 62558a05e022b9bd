/*
 * Lays text out and draws it in two steps that share a cache of open fonts. layout() breaks and
 * measures the lines at the design size; render() opens the same font at the scaled size and draws
 * those lines, so the breaks stay the same at any scale. Both start with openFont(), which sets
 * the shared ttf pointer that the helpers use unchecked. closeAll() empties the cache, and a later
 * openFont() can start again.
 */
#include "engine/platform/FontRasterizer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include "engine/base/Log.h"
#include "engine/platform/FontLibrary.h"

namespace engine {

namespace {

std::map<std::pair<std::string, int>, TTF_Font*>& fonts() {
    static std::map<std::pair<std::string, int>, TTF_Font*> f;
    return f;
}

// Set by the first font opened: everything else here works on an open font.
const FontLibrary* ttf = nullptr;

TTF_Font* openFont(const std::string& path, int size) {
    if (!ttf && !(ttf = FontLibrary::get())) {
        logError("FontRasterizer: no text library (%s); labels stay empty", SDL_GetError());
        return nullptr;
    }
    // True again after closeAll() has shut the library down, so this can run more than once; the
    // flag below keeps the exit handler single.
    if (!ttf->WasInit()) {
        if (ttf->Init() != 0) {
            logError("FontRasterizer: TTF_Init failed: %s", SDL_GetError());
            return nullptr;
        }
        // Fonts stay open for the process; close them at exit so nothing is left behind.
        static bool registered = false;
        if (!registered) {
            registered = true;
            fonts();   // built before the handler is registered, so it outlives it
            std::atexit([] { FontRasterizer::closeAll(); });
        }
    }
    auto key = std::make_pair(path, size);
    auto it = fonts().find(key);
    if (it != fonts().end()) return it->second;
    // Only a successful open is cached, so a missing file is tried and logged again on the next
    // call.
    TTF_Font* font = ttf->OpenFont(path.c_str(), size);
    if (!font) {
        logError("FontRasterizer: cannot open '%s': %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    fonts()[key] = font;
    return font;
}

int textWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || ttf->SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Splits at newlines, then wraps each paragraph word by word to the width.
std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, float wrap) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrap <= 0) {
            lines.push_back(para);
        } else {
            std::string line;
            size_t i = 0;
            // The `<=` lets an empty paragraph through once, with an empty word, and a trailing
            // space yields a last empty word.
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // A line is closed only when it already holds something, so a word wider than wrap
                // gets a line of its own and is never split. With wrap 100, if "aa bb" measures 90
                // and "aa bb cc" 140, "aa bb" is pushed and "cc" starts the next line.
                if (!line.empty() && textWidth(font, candidate) > wrap) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

int FontRasterizer::lineHeight(const std::string& fontPath, int pointSize) {
    TTF_Font* font = openFont(fontPath, pointSize);
    return font ? ttf->FontLineSkip(font) : 0;
}

bool FontRasterizer::layout(const std::string& fontPath, int pointSize, const std::string& text, float wrapWidth,
                            float boxWidth, float boxHeight, Layout* out) {
    TTF_Font* font = openFont(fontPath, pointSize);
    if (!font) return false;
    out->lines = breakLines(font, text, wrapWidth);
    out->lineSkip = ttf->FontLineSkip(font);
    int w = 0;
    for (const auto& l : out->lines) w = std::max(w, textWidth(font, l));
    int h = out->lineSkip * static_cast<int>(out->lines.size());
    // A given size replaces the measured one, rounded to the nearest pixel: 200.6 becomes 201.
    // Each dimension is replaced on its own, but boxed follows the width alone, as that is what
    // render() may widen.
    if (boxWidth > 0) w = static_cast<int>(boxWidth + 0.5f);
    if (boxHeight > 0) h = static_cast<int>(boxHeight + 0.5f);
    out->width = w;
    out->height = h;
    out->boxed = boxWidth > 0;
    return true;
}

namespace {

void copyLine(SDL_Surface* s, int x0, int y0, int w, int h, std::vector<uint8_t>* rgba) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        int dy = y0 + y;
        if (dy < 0 || dy >= h) continue;
        // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
        const uint8_t* src = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= w) continue;
            std::memcpy(&(*rgba)[(static_cast<size_t>(dy) * w + dx) * 4], src + x * 4, 4);
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

bool FontRasterizer::render(const std::string& fontPath, int pointSize, const Layout& layout, Align align,
                            float scale, std::vector<uint8_t>* rgba, int* width, int* height) {
    // Written as a negation so that NaN also falls back to 1.
    if (!(scale > 0)) scale = 1;
    TTF_Font* font = openFont(fontPath, std::max(1, static_cast<int>(std::lround(pointSize * scale))));
    if (!font) return false;
    // Each top is rounded from the full product, so rounding errors don't add up: with lineSkip 15
    // and scale 1.5 the tops are 0, 23 and 45, where a rounded step of 23 would put the third at
    // 46.
    auto top = [&](size_t line) { return static_cast<int>(std::lround(line * layout.lineSkip * scale)); };
    int w = static_cast<int>(std::lround(layout.width * scale));
    int h = static_cast<int>(std::lround(layout.height * scale));
    // Hinted at another size, a line may come out a pixel or two wider than its scaled width.
    if (!layout.boxed)
        for (const auto& l : layout.lines) w = std::max(w, textWidth(font, l));
    *width = w;
    *height = h;
    rgba->assign(static_cast<size_t>(w) * h * 4, 0);
    if (w <= 0 || h <= 0) return true;
    SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        // An empty line draws nothing but keeps its height, since top() goes by the line's index.
        if (layout.lines[li].empty()) continue;
        SDL_Surface* raw = ttf->RenderUTF8_Blended(font, layout.lines[li].c_str(), white);
        if (!raw) continue;
        // copyLine() copies four bytes per pixel in R, G, B, A order, which this format gives on
        // either endianness.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!s) continue;
        // Negative when the line is wider than the box: 120 pixels centred in 100 gives -10, and
        // copyLine() cuts 10 columns from each side.
        int x0 = align == Align::Center ? (w - s->w) / 2 : align == Align::Right ? w - s->w : 0;
        copyLine(s, x0, top(li), w, h, rgba);
        SDL_FreeSurface(s);
    }
    return true;
}

void FontRasterizer::closeAll() {
    if (!ttf) return;   // no font was ever opened
    // Fonts are closed before Quit() takes down the library they belong to, and the map is cleared
    // so that openFont() can't return a closed one.
    for (auto& kv : fonts()) ttf->CloseFont(kv.second);
    fonts().clear();
    if (ttf->WasInit()) ttf->Quit();
}

}  // namespace engine

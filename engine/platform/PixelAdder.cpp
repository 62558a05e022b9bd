/*
 * Packs RGBA pixels once into 32-bit words, so that drawing them later is only a row-by-row byte
 * sum over the part inside clip and surface. The packing and the layout test look up channel
 * positions the same way, so packed words line up with a surface that passes the test. The adding
 * step takes four bytes a pixel for granted and does not test the layout itself. Nothing is kept
 * between calls.
 */
#include "engine/platform/PixelAdder.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {
struct Channels {
    int r = -1, g = -1, b = -1;   // bit shifts; -1 when not a whole byte of a 32-bit pixel
};

// A mask of 0x00ff0000 gives 16; a 5-bit mask such as 0xf800 matches no byte and gives -1.
int byteShift(Uint32 mask) {
    for (int shift = 0; shift < 32; shift += 8)
        if (mask == 0xffu << shift) return shift;
    return -1;
}

Channels channelsOf(uint32_t pixelFormat) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    Channels c;
    if (!SDL_PixelFormatEnumToMasks(pixelFormat, &bpp, &r, &g, &b, &a) || bpp != 32) return c;
    c.r = byteShift(r), c.g = byteShift(g), c.b = byteShift(b);
    return c;
}

inline uint8_t addClamped(uint8_t a, uint8_t b) {
    const int sum = a + b;
    return static_cast<uint8_t>(sum > 255 ? 255 : sum);
}

void addRow(uint8_t* dst, const uint8_t* src, int pixels) {
    int bytes = pixels * 4, i = 0;
#ifdef __SSE2__
    // Five pixels are 20 bytes: one block of 16 here, the last four in the loop below. Loads are
    // unaligned because a clipped row may start at any pixel.
    for (; i + 16 <= bytes; i += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_adds_epu8(d, s));
    }
#endif
    for (; i < bytes; ++i) dst[i] = addClamped(dst[i], src[i]);
}
}  // namespace

std::vector<uint32_t> PixelAdder::weigh(const uint8_t* rgba, int width, int height, uint32_t pixelFormat) {
    const Channels c = channelsOf(pixelFormat);
    const size_t n = static_cast<size_t>(std::max(0, width)) * std::max(0, height);
    std::vector<uint32_t> out(n, 0);
    // An unusable format yields zeros at full size, which add nothing when drawn.
    if (c.r < 0 || c.g < 0 || c.b < 0) return out;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = rgba + i * 4;
        const unsigned a = p[3];
        // SDL's own weighing: truncated, and none at full alpha.
        auto weighed = [a](unsigned v) { return a == 255 ? v : v * a / 255; };
        // Channel 200 at alpha 128 becomes 25600 / 255 = 100.
        out[i] = weighed(p[0]) << c.r | weighed(p[1]) << c.g | weighed(p[2]) << c.b;
    }
    return out;
}

void PixelAdder::add(SDL_Surface* surface, const SDL_Rect& clip, const uint32_t* pixels, int width, int height, int x,
                     int y) {
    if (!surface || !pixels) return;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect area{x, y, width, height}, bounds, shown;
    // Empty overlaps end here, so the row offsets below stay inside both buffers.
    if (!SDL_IntersectRect(&whole, &clip, &bounds) || !SDL_IntersectRect(&area, &bounds, &shown)) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    auto* base = static_cast<uint8_t*>(surface->pixels);
    for (int row = shown.y; row < shown.y + shown.h; ++row) {
        uint8_t* dst = base + static_cast<size_t>(row) * surface->pitch + static_cast<size_t>(shown.x) * 4;
        // With x = -3, shown.x is 0 and each row skips its first three source pixels; rows advance
        // by the full width, not the clipped one.
        const uint32_t* src = pixels + static_cast<size_t>(row - y) * width + (shown.x - x);
        addRow(dst, reinterpret_cast<const uint8_t*>(src), shown.w);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

bool PixelAdder::sameLayout(const SDL_Surface* surface, uint32_t pixelFormat) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4) return false;
    const Channels c = channelsOf(pixelFormat);
    const SDL_PixelFormat* f = surface->format;
    // The sign tests come first because shifting by -1 is undefined. Alpha masks are not compared.
    return c.r >= 0 && c.g >= 0 && c.b >= 0 && f->Rmask == 0xffu << c.r && f->Gmask == 0xffu << c.g &&
           f->Bmask == 0xffu << c.b;
}

}  // namespace engine

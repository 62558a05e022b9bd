#pragma once
// Additive pictures (light, fog) added straight onto the software renderer's surface. SDL's
// software blitter adds them a pixel at a time, reading, weighing and clamping each channel
// apart (1 to 3.5 ms a frame for level 1's light curtains at 480 x 800); weighed by their
// alpha once, as SDL would weigh them, they are a clamped byte-wise sum, sixteen bytes at a
// time. The result is SDL's to the bit: colour = min(255, dst + src * alpha / 255), the
// destination's alpha kept.
//
//   std::vector<uint32_t> px = PixelAdder::weigh(rgba, w, h, SDL_PIXELFORMAT_ARGB8888);
//   PixelAdder::add(surface, clip, px.data(), w, h, x, y);
#include <cstdint>
#include <vector>

struct SDL_Surface;
struct SDL_Rect;

namespace engine {

class PixelAdder {
public:
    // RGBA pixels weighed by their alpha, in the given SDL pixel format (four bytes a
    // pixel), the alpha byte zero so that adding leaves the destination's alpha alone.
    static std::vector<uint32_t> weigh(const uint8_t* rgba, int width, int height, uint32_t pixelFormat);
    // Adds the weighed pixels with their top-left at (x, y), inside the clip (surface
    // pixels); the surface must be in the pixels' format.
    static void add(SDL_Surface* surface, const SDL_Rect& clip, const uint32_t* pixels, int width, int height, int x,
                    int y);
    // Whether a surface holds its channels where pixels weighed for this format have them.
    static bool sameLayout(const SDL_Surface* surface, uint32_t pixelFormat);
};

}  // namespace engine

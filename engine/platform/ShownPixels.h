#pragma once
// The part of a picture that shows: the smallest box around every pixel with alpha above
// 0, its pixels, and whether any of them needs blending. Plain data, made on any thread
// (the picture decoder cuts pictures on its own thread).
#include <cstdint>
#include <vector>

namespace engine {

// A rectangle of whole pixels, origin top-left.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

struct ShownPixels {
    PixelBox box;                 // empty when nothing shows
    bool translucent = true;      // some pixel in the box is below full alpha
    std::vector<uint8_t> pixels;  // the box's RGBA, top row first

    // rgba: width * height * 4 bytes, top row first.
    static ShownPixels cut(int width, int height, const uint8_t* rgba);
    // The same, keeping the buffer itself when the whole picture shows.
    static ShownPixels cut(int width, int height, std::vector<uint8_t>&& rgba);
    // The box's rows out of a whole picture width pixels wide.
    static std::vector<uint8_t> crop(const uint8_t* rgba, int width, const PixelBox& box);
};

}  // namespace engine

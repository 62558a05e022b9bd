#include "engine/platform/ShownPixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {
// The smallest box holding every pixel with alpha above 0, and whether the box holds any
// pixel below full alpha (a hole or an edge that needs blending).
PixelBox findShownBox(int width, int height, const uint8_t* rgba, bool* translucent) {
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        // From each end to the first shown pixel: an opaque row costs two reads.
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        int first = 0;
        while (first < width && row[first * 4 + 3] == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last * 4 + 3] == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y;
    }
    *translucent = true;
    if (x1 < 0) return PixelBox{0, 0, 0, 0};
    const PixelBox box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    for (int y = box.y; y < box.y + box.height; ++y) {
        // The pixels of a row ANDed a word at a time (which the compiler vectorises):
        // the alpha byte stays 255 only if every pixel's is.
        const uint8_t* row = rgba + (static_cast<size_t>(y) * width + box.x) * 4;
        uint32_t all = ~0u;
        for (int x = 0; x < box.width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, 4);
            all &= pixel;
        }
        uint8_t bytes[4];
        std::memcpy(bytes, &all, 4);
        if (bytes[3] != 255) return box;
    }
    *translucent = false;
    return box;
}

}  // namespace

ShownPixels ShownPixels::cut(int width, int height, const uint8_t* rgba) {
    ShownPixels s;
    s.box = findShownBox(width, height, rgba, &s.translucent);
    s.pixels = crop(rgba, width, s.box);
    return s;
}

ShownPixels ShownPixels::cut(int width, int height, std::vector<uint8_t>&& rgba) {
    ShownPixels s;
    s.box = findShownBox(width, height, rgba.data(), &s.translucent);
    if (s.box.x == 0 && s.box.y == 0 && s.box.width == width && s.box.height == height) {
        s.pixels = std::move(rgba);
    } else {
        s.pixels = crop(rgba.data(), width, s.box);
    }
    return s;
}

std::vector<uint8_t> ShownPixels::crop(const uint8_t* rgba, int width, const PixelBox& box) {
    std::vector<uint8_t> out(static_cast<size_t>(std::max(0, box.width)) * std::max(0, box.height) * 4);
    for (int y = 0; y < box.height; ++y) {
        const uint8_t* from = rgba + (static_cast<size_t>(box.y + y) * width + box.x) * 4;
        std::copy(from, from + box.width * 4, out.begin() + static_cast<size_t>(y) * box.width * 4);
    }
    return out;
}

}  // namespace engine

/*
 * Holds a picture as tightly packed RGBA bytes, four per pixel with no padding between rows, and
 * moves it to and from files through SDL surfaces. Both init methods fill the same buffer and
 * size, which saveToPNG() and pixelAt() then read.
 */
#include "engine/platform/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include "engine/base/Log.h"

namespace engine {

bool Image::initWithImageFile(const std::string& fullPath) {
    // Emptied before anything can fail, so a failed load leaves no old picture behind;
    // initWithRawData() instead keeps the old one when it refuses its arguments.
    width_ = height_ = 0;
    rgba_.clear();
    if (fullPath.empty()) {
        logError("Image: no file name given");
        return false;
    }
    SDL_Surface* loaded = IMG_Load(fullPath.c_str());
    if (!loaded) {
        logError("Image: cannot load %s: %s", fullPath.c_str(), IMG_GetError());
        return false;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which pixelAt()
    // relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        logError("Image: cannot convert %s: %s", fullPath.c_str(), SDL_GetError());
        return false;
    }
    width_ = s->w;
    height_ = s->h;
    rgba_.resize(static_cast<size_t>(width_) * height_ * 4);
    SDL_LockSurface(s);
    for (int y = 0; y < height_; ++y) {
        // Copied row by row because a surface's pitch may be wider than width * 4.
        std::memcpy(&rgba_[static_cast<size_t>(y) * width_ * 4],
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(width_) * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool Image::initWithRawData(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    width_ = width;
    height_ = height;
    rgba_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    return true;
}

bool Image::saveToPNG(const std::string& path) const {
    if (rgba_.empty()) {
        logError("Image: nothing to write to %s", path.c_str());
        return false;
    }
    // The surface borrows rgba_ rather than copying it, so freeing it leaves the pixels alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        logError("Image: %s", SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        logError("Image: cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

uint32_t Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    // Red ends up in the top byte: bytes 0x11, 0x22, 0x33, 0x44 give 0x11223344.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace engine

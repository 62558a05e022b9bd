#include "engine/platform/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"

namespace engine {
namespace {
// Textures far beyond any screen are corrupt input, not pictures.
constexpr int kMaxSide = 16384;
uint64_t g_nextId = 1;

// The smallest box holding every pixel with alpha above 0, and whether the box holds any
// pixel below full alpha (a hole or an edge that needs blending).
PixelBox findShownBox(int width, int height, const uint8_t* rgba, bool* translucent) {
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y;
    }
    *translucent = true;
    if (x1 < 0) return PixelBox{0, 0, 0, 0};
    const PixelBox box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    for (int y = box.y; y < box.y + box.height; ++y) {
        const uint8_t* row = rgba + (static_cast<size_t>(y) * width + box.x) * 4;
        for (int x = 0; x < box.width; ++x) {
            if (row[x * 4 + 3] != 255) return box;
        }
    }
    *translucent = false;
    return box;
}

std::vector<uint8_t> cropRows(const uint8_t* rgba, int width, const PixelBox& box) {
    std::vector<uint8_t> out(static_cast<size_t>(box.width) * box.height * 4);
    for (int y = 0; y < box.height; ++y) {
        const uint8_t* from = rgba + (static_cast<size_t>(box.y + y) * width + box.x) * 4;
        std::copy(from, from + box.width * 4, out.begin() + static_cast<size_t>(y) * box.width * 4);
    }
    return out;
}
}  // namespace

Texture2D::Texture2D() : id_(g_nextId++) {}

Texture2D* Texture2D::createFromSurfacePixels(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !rgba) {
        logError("Texture2D: bad pixel data (%d x %d)", width, height);
        return nullptr;
    }
    auto* t = new Texture2D();
    t->updatePixels(width, height, rgba);
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithImageFile(const std::string& fullPath) {
    Image image;
    if (!image.initWithImageFile(fullPath)) return nullptr;   // Image logged the reason
    Texture2D* t = createFromSurfacePixels(image.getWidth(), image.getHeight(), image.getData().data());
    if (t) t->path_ = fullPath;
    return t;
}

Texture2D* Texture2D::createRenderTarget(Renderer* renderer, int width, int height) {
    if (!renderer || !renderer->getSDLRenderer()) {
        logError("Texture2D: no renderer for a %d x %d render target", width, height);
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        logError("Texture2D: bad render target size %d x %d", width, height);
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer->getSDLRenderer(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) {
        logError("Texture2D: cannot make a render target: %s", SDL_GetError());
        return nullptr;
    }
    auto* t = new Texture2D();
    t->width_ = width;
    t->height_ = height;
    t->shown_ = PixelBox{0, 0, width, height};
    t->translucent_ = true;
    t->renderTarget_ = true;
    t->gpu_ = tex;
    t->gpuOwner_ = renderer->getSDLRenderer();
    t->gpuGeneration_ = Renderer::getGeneration();
    t->autorelease();
    return t;
}

Texture2D::~Texture2D() {
    dropGpuCopy();
    Renderer::forgetTexture(id_);
}

void Texture2D::keepTargetPixels(const std::vector<uint8_t>& rgba) {
    if (!renderTarget_ || rgba.size() != static_cast<size_t>(width_) * height_ * 4) return;
    pixels_ = rgba;
}

SDL_Texture* Texture2D::remakeTarget(SDL_Renderer* sdl) {
    if (pixels_.empty()) return nullptr;   // never drawn into, or drawn but not kept
    SDL_Texture* tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!tex) {
        logError("Texture2D: cannot make a render target again: %s", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, pixels_.data(), width_ * 4);
    gpu_ = tex;
    gpuOwner_ = sdl;
    gpuGeneration_ = Renderer::getGeneration();
    return gpu_;
}

Size Texture2D::getContentSize() const {
    return Size(static_cast<float>(width_), static_cast<float>(height_));
}

void Texture2D::updatePixels(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba || renderTarget_) return;
    width_ = width;
    height_ = height;
    shown_ = findShownBox(width, height, rgba, &translucent_);
    pixels_ = cropRows(rgba, width, shown_);
    ++version_;
    dropGpuCopy();
    Renderer::forgetTexture(id_);   // copies of the old picture are stale
}

const std::vector<uint8_t>& Texture2D::getShownPixels() const {
    if (pixels_.empty() && !shown_.empty() && !renderTarget_) reloadPixels();
    return pixels_;
}

bool Texture2D::reloadPixels() const {
    Image image;
    if (path_.empty() || !image.initWithImageFile(path_)) {
        logError("Texture2D: cannot read %s again", path_.c_str());
        return false;
    }
    if (image.getWidth() != width_ || image.getHeight() != height_) {
        logError("Texture2D: %s changed size on disk, keeping the picture as first read", path_.c_str());
        return false;
    }
    pixels_ = cropRows(image.getData().data(), width_, shown_);
    return true;
}

size_t Texture2D::getMemoryBytes() const {
    size_t bytes = pixels_.size();
    if (gpu_) bytes += static_cast<size_t>(shown_.width) * shown_.height * 4;
    return bytes;
}

void Texture2D::dropGpuCopy() {
    // A copy made for a renderer that is gone was freed with it.
    if (gpu_ && gpuGeneration_ == Renderer::getGeneration()) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
}

SDL_Texture* Texture2D::getSDLTexture(Renderer* renderer) {
    if (!renderer || !renderer->getSDLRenderer()) return nullptr;
    SDL_Renderer* sdl = renderer->getSDLRenderer();
    if (gpu_ && gpuOwner_ == sdl && gpuGeneration_ == Renderer::getGeneration()) return gpu_;
    if (renderTarget_) {
        if (gpuGeneration_ != Renderer::getGeneration()) gpu_ = nullptr;   // lost with its renderer
        return gpu_ ? gpu_ : remakeTarget(sdl);
    }
    dropGpuCopy();
    if (shown_.empty()) return nullptr;
    const std::vector<uint8_t>& px = getShownPixels();
    if (px.empty()) return nullptr;
    gpu_ = renderer->makeStaticTexture(px.data(), shown_.width, shown_.height);
    if (!gpu_) {
        logError("Texture2D: cannot upload %s (%d x %d): %s", path_.c_str(), width_, height_, SDL_GetError());
        return nullptr;
    }
    gpuOwner_ = sdl;
    gpuGeneration_ = Renderer::getGeneration();
    // The renderer holds the picture now; a file can give it back if it is needed again.
    if (!path_.empty()) std::vector<uint8_t>().swap(pixels_);
    return gpu_;
}

}  // namespace engine

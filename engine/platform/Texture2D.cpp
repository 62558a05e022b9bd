#include "engine/platform/Texture2D.h"

#include <SDL.h>
#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/Renderer.h"

namespace engine {
namespace {
// Textures far beyond any screen are corrupt input, not pictures.
constexpr int kMaxSide = 16384;
}  // namespace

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
    t->renderTarget_ = true;
    t->gpu_ = tex;
    t->gpuOwner_ = renderer->getSDLRenderer();
    t->gpuGeneration_ = Renderer::getGeneration();
    t->autorelease();
    return t;
}

Texture2D::~Texture2D() { dropGpuCopy(); }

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
    pixels_.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    dropGpuCopy();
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
    if (pixels_.empty()) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!tex) {
        logError("Texture2D: cannot upload %s (%d x %d): %s", path_.c_str(), width_, height_, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, pixels_.data(), width_ * 4);
    gpu_ = tex;
    gpuOwner_ = sdl;
    gpuGeneration_ = Renderer::getGeneration();
    return gpu_;
}

}  // namespace engine

/*
 * Holds a picture as the box of pixels that show and, once it is drawn, a copy on the renderer.
 * getSDLTexture uploads on first use, then returns the same copy until the picture or the renderer
 * changes. A picture with a path gives up its pixels after the upload and reads the file again
 * when they are wanted; one without a path keeps them. Render targets start on the renderer
 * instead, and can be remade only from pixels handed to keepTargetPixels.
 */
#include "engine/platform/Texture2D.h"

#include <SDL.h>
#include <algorithm>
#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/ShownPixels.h"

namespace engine {
namespace {
// Textures far beyond any screen are corrupt input, not pictures.
constexpr int kMaxSide = 16384;
// Ids are not reused, so one left over from a destroyed texture cannot match a newer one, as an
// address could. The counter has no lock: textures must not be constructed on two threads at once.
uint64_t g_nextId = 1;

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

// shown must have been cut from a picture of this width and height, because later uploads and
// rereads of path go by its box.
Texture2D* Texture2D::createFromShownPixels(int width, int height, ShownPixels shown, const std::string& path) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        logError("Texture2D: bad pixel data (%d x %d)", width, height);
        return nullptr;
    }
    auto* t = new Texture2D();
    t->width_ = width;
    t->height_ = height;
    t->shown_ = shown.box;
    t->translucent_ = shown.translucent;
    t->pixels_ = std::move(shown.pixels);
    t->path_ = path;
    t->version_ = 1;
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithImageFile(const std::string& fullPath) {
    PictureDecoder::Picture p = PictureDecoder::decode(fullPath);
    if (p.ok) return createFromShownPixels(p.width, p.height, std::move(p.shown), fullPath);
    // Read again the plain way, which logs the file and the reason.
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
    // What will be drawn is not known yet, so the whole area counts as shown and as needing
    // blending.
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

void Texture2D::keepTargetPixels(std::vector<uint8_t> rgba) {
    // remakeTarget uploads the whole target with a pitch of width_ * 4, so only a full buffer is
    // taken: 64 x 32 needs exactly 8192 bytes.
    if (!renderTarget_ || rgba.size() != static_cast<size_t>(width_) * height_ * 4) return;
    pixels_ = std::move(rgba);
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
    ShownPixels shown = ShownPixels::cut(width, height, rgba);
    shown_ = shown.box;
    translucent_ = shown.translucent;
    pixels_ = std::move(shown.pixels);
    ++version_;
    dropGpuCopy();
    Renderer::forgetTexture(id_);   // copies of the old picture are stale
}

// Empty when nothing shows, when the file cannot be read again, or for a target with no kept
// pixels. The reference is to the member itself, which an upload may empty, so copy the pixels if
// they must last.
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
    // shown_ was measured on the first read; in a picture of another size its box could reach past
    // the end of the data.
    if (image.getWidth() != width_ || image.getHeight() != height_) {
        logError("Texture2D: %s changed size on disk, keeping the picture as first read", path_.c_str());
        return false;
    }
    pixels_ = ShownPixels::crop(image.getData().data(), width_, shown_);
    return true;
}

size_t Texture2D::getMemoryBytes() const {
    size_t bytes = pixels_.size();
    // A picture without a path counts twice once uploaded: a 20 x 10 box takes 800 bytes here and
    // 800 on the renderer.
    if (gpu_) bytes += static_cast<size_t>(shown_.width) * shown_.height * 4;
    return bytes;
}

void Texture2D::dropGpuCopy() {
    appliedBlend_ = -1;
    appliedTint_ = 0;
    // A copy made for a renderer that is gone was freed with it.
    if (gpu_ && gpuGeneration_ == Renderer::getGeneration()) SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
}

SDL_Texture* Texture2D::getSDLTexture(Renderer* renderer) {
    if (!renderer || !renderer->getSDLRenderer()) return nullptr;
    SDL_Renderer* sdl = renderer->getSDLRenderer();
    // The address alone is not enough: a new renderer may be allocated where the old one was, so
    // the generation has to match too.
    if (gpu_ && gpuOwner_ == sdl && gpuGeneration_ == Renderer::getGeneration()) return gpu_;
    // What was drawn into a target may exist only in gpu_, so targets must branch off before
    // dropGpuCopy.
    if (renderTarget_) {
        if (gpuGeneration_ != Renderer::getGeneration()) gpu_ = nullptr;   // lost with its renderer
        return gpu_ ? gpu_ : remakeTarget(sdl);
    }
    dropGpuCopy();
    // A wholly transparent picture has nothing to upload; null is then a normal answer and is not
    // logged.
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

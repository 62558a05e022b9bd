#include "engine/platform/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/Texture2D.h"

namespace engine {
namespace {
unsigned g_generation = 0;
bool g_warnedMultiply = false;

SDL_BlendMode multiplyMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Color toSDL(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// The four vertices of a quad, shared by textured and solid drawing.
template <class ToPixels>
void fillQuad(const Vec2 corners[4], Color4B color, const SDL_FPoint uv[4], ToPixels toPixels, SDL_Vertex out[4]) {
    const SDL_Color c = toSDL(color);
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toPixels(corners[i]);
        out[i].position = SDL_FPoint{p.x, p.y};
        out[i].color = c;
        out[i].tex_coord = uv[i];
    }
}
}  // namespace

// One entry per pushed render target: what to restore when it is popped.
struct Renderer::Target {
    SDL_Texture* previous;
    float scale;
    Vec2 offset;
    int height;
    std::vector<Rect> clips;
};

unsigned Renderer::getGeneration() { return g_generation; }

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    if (sdl_) ++g_generation;
    refreshOutputHeight();
}

Renderer::~Renderer() {
    for (Target* t : targets_) delete t;
    if (sdl_) ++g_generation;   // textures made for this renderer die with it
}

void Renderer::setDesignMapping(float scale, const Vec2& pixelOffset) {
    if (targets_.empty()) {
        scale_ = scale;
        offset_ = pixelOffset;
    } else {
        // Drawing into a target: apply to the window once the targets are popped.
        targets_.front()->scale = scale;
        targets_.front()->offset = pixelOffset;
    }
    refreshOutputHeight();
}

float Renderer::getDesignScale() const { return scale_; }

Size Renderer::getOutputSize() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Renderer::clear(Color4B color) {
    quads_ = 0;
    refreshOutputHeight();   // the window may have been resized
    if (!sdl_) return;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_);
}

void Renderer::present() {
    if (sdl_) SDL_RenderPresent(sdl_);
}

void Renderer::refreshOutputHeight() {
    if (!targets_.empty()) {
        outputHeight_ = targets_.back()->height;
    } else if (sdl_) {
        int w = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &outputHeight_);
    }
}

Vec2 Renderer::toPixels(const Vec2& d) const {
    return Vec2(offset_.x + d.x * scale_, static_cast<float>(outputHeight_) - (offset_.y + d.y * scale_));
}

void Renderer::setBlend(void* object, BlendMode mode, bool isTexture) {
    SDL_BlendMode m = SDL_BLENDMODE_BLEND;
    if (mode == BlendMode::Additive) m = SDL_BLENDMODE_ADD;
    if (mode == BlendMode::Multiply) m = multiplyMode();
    int rc = isTexture ? SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(object), m)
                       : SDL_SetRenderDrawBlendMode(sdl_, m);
    if (rc == 0) return;
    // The software renderer has no custom blending: brighten additively instead, which is
    // what (dst colour, one) does on a dark background.
    if (!g_warnedMultiply) {
        log("Renderer: multiply blending not supported here (%s); drawing additively", SDL_GetError());
        g_warnedMultiply = true;
    }
    if (isTexture) {
        SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(object), SDL_BLENDMODE_ADD);
    } else {
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_ADD);
    }
}

void Renderer::drawTexturedQuad(Texture2D* texture, const Rect& tr, const Vec2 corners[4], Color4B tint,
                                BlendMode mode) {
    if (!sdl_ || !texture || tint.a == 0) return;
    SDL_Texture* tex = texture->getSDLTexture(this);
    if (!tex) return;
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    if (tw <= 0 || th <= 0) return;
    const float u0 = tr.origin.x / tw, u1 = (tr.origin.x + tr.size.width) / tw;
    const float v0 = tr.origin.y / th, v1 = (tr.origin.y + tr.size.height) / th;
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex v[4];
    fillQuad(corners, tint, uv, [this](const Vec2& d) { return toPixels(d); }, v);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    setBlend(tex, mode, true);
    SDL_RenderGeometry(sdl_, tex, v, 4, kIndices, 6);
    ++quads_;
}

void Renderer::drawSolidQuad(const Vec2 corners[4], Color4B color, BlendMode mode) {
    if (!sdl_ || color.a == 0) return;
    SDL_Vertex v[4];
    static const SDL_FPoint kNoUV[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    fillQuad(corners, color, kNoUV, [this](const Vec2& d) { return toPixels(d); }, v);
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    setBlend(nullptr, mode, false);
    SDL_RenderGeometry(sdl_, nullptr, v, 4, kIndices, 6);
    ++quads_;
}

// --- clipping ------------------------------------------------------------------------

void Renderer::pushClipRect(const Rect& worldRect) {
    Rect r = worldRect;
    if (!clips_.empty()) {
        const Rect& o = clips_.back();
        float x0 = std::max(r.getMinX(), o.getMinX()), y0 = std::max(r.getMinY(), o.getMinY());
        float x1 = std::min(r.getMaxX(), o.getMaxX()), y1 = std::min(r.getMaxY(), o.getMaxY());
        r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(r);
    applyClip();
}

void Renderer::popClipRect() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (!sdl_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    Vec2 tl = toPixels(Vec2(r.getMinX(), r.getMaxY()));
    Vec2 br = toPixels(Vec2(r.getMaxX(), r.getMinY()));
    SDL_Rect px{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                static_cast<int>(std::ceil(br.x - tl.x)), static_cast<int>(std::ceil(br.y - tl.y))};
    if (px.w <= 0 || px.h <= 0) px = SDL_Rect{0, 0, 0, 0};
    if (px.w == 0) {
        // SDL treats an empty clip as "no clip": clip to a pixel off the target instead.
        px = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(sdl_, &px);
}

// --- render targets ------------------------------------------------------------------

bool Renderer::pushRenderTarget(Texture2D* target) {
    if (!sdl_ || !target || !target->isRenderTarget()) {
        logError("Renderer::pushRenderTarget: not a render target");
        return false;
    }
    SDL_Texture* tex = target->getSDLTexture(this);
    if (!tex) return false;
    auto* saved = new Target{SDL_GetRenderTarget(sdl_), scale_, offset_, target->getPixelsHigh(), clips_};
    if (SDL_SetRenderTarget(sdl_, tex) != 0) {
        logError("Renderer::pushRenderTarget: %s", SDL_GetError());
        delete saved;
        return false;
    }
    targets_.push_back(saved);
    refreshOutputHeight();
    scale_ = 1;
    offset_ = Vec2(0, 0);
    clips_.clear();
    applyClip();
    return true;
}

void Renderer::popRenderTarget() {
    if (targets_.empty()) return;
    Target* t = targets_.back();
    targets_.pop_back();
    SDL_SetRenderTarget(sdl_, t->previous);
    scale_ = t->scale;
    offset_ = t->offset;
    clips_ = t->clips;
    delete t;
    refreshOutputHeight();
    applyClip();
}

// --- reading back --------------------------------------------------------------------

bool Renderer::readPixels(std::vector<uint8_t>* rgba, int* width, int* height) {
    if (!sdl_ || !rgba) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) return false;
    if (SDL_Texture* t = SDL_GetRenderTarget(sdl_)) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    rgba->assign(static_cast<size_t>(w) * h * 4, 0);
    SDL_RenderSetClipRect(sdl_, nullptr);
    int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba->data(), w * 4);
    applyClip();
    if (rc != 0) {
        logError("Renderer::readPixels: %s", SDL_GetError());
        return false;
    }
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!readPixels(&px, &w, &h)) {
        logError("Renderer::saveScreenshot: cannot read the screen for %s", pngPath.c_str());
        return false;
    }
    // One PNG writer for the whole engine: the screen goes through an Image.
    Image shot;
    return shot.initWithRawData(w, h, px.data()) && shot.saveToPNG(pngPath);
}

}  // namespace engine

#include "engine/platform/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/ScreenQuad.h"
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

}  // namespace

// One entry per pushed render target: what to restore when it is popped.
struct Renderer::Target {
    SDL_Texture* previous;
    float scale;
    Vec2 offset;
    int width;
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

void Renderer::setViewport(const Rect& pixels, bool bars, Color4B barColor) {
    viewport_ = pixels;
    bars_ = bars;
    barColor_ = barColor;
    if (targets_.empty()) applyClip();
}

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
    if (!bars_ || !targets_.empty()) {
        SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(sdl_);
        return;
    }
    // The clip keeps the clear to the viewport: lift it for the bars, then restore it.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, barColor_.r, barColor_.g, barColor_.b, barColor_.a);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    const SDL_Rect vp = viewportPixels();
    SDL_RenderFillRect(sdl_, &vp);
    applyClip();
}

SDL_Rect Renderer::viewportPixels() const {
    return SDL_Rect{static_cast<int>(viewport_.origin.x), static_cast<int>(viewport_.origin.y),
                    static_cast<int>(viewport_.size.width), static_cast<int>(viewport_.size.height)};
}

void Renderer::present() {
    if (sdl_) SDL_RenderPresent(sdl_);
}

void Renderer::refreshOutputHeight() {
    if (!targets_.empty()) {
        outputWidth_ = targets_.back()->width;
        outputHeight_ = targets_.back()->height;
    } else if (sdl_) {
        SDL_GetRendererOutputSize(sdl_, &outputWidth_, &outputHeight_);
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
    ++quads_;
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
    setBlend(tex, mode, true);
    ScreenRect shape;
    if (ScreenQuad::fitRectangle(px, &shape)) {
        copyRect(tex, tr, shape, tint);
        return;
    }
    // Skewed: triangles, with the tint in the vertices rather than the texture.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    const float u0 = tr.origin.x / tw, u1 = (tr.origin.x + tr.size.width) / tw;
    const float v0 = tr.origin.y / th, v1 = (tr.origin.y + tr.size.height) / th;
    const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    drawTriangles(tex, px, uv, tint);
}

void Renderer::drawSolidQuad(const Vec2 corners[4], Color4B color, BlendMode mode) {
    if (!sdl_ || color.a == 0) return;
    ++quads_;
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
    setBlend(nullptr, mode, false);
    ScreenRect shape;
    if (ScreenQuad::fitRectangle(px, &shape) && shape.angle == 0) {
        SDL_FRect box;
        if (!snapToPixels(shape, &box)) return;
        SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(sdl_, &box);
        return;
    }
    static const Vec2 kNoUV[4];
    drawTriangles(nullptr, px, kNoUV, color);
}

// Upright boxes cover the pixels whose centres they contain, like triangles do; SDL's
// software path truncates instead, which would open gaps between tiles.
bool Renderer::snapToPixels(const ScreenRect& shape, SDL_FRect* box) {
    const float x0 = std::round(shape.x), x1 = std::round(shape.x + shape.width);
    const float y0 = std::round(shape.y), y1 = std::round(shape.y + shape.height);
    *box = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    return box->w > 0 && box->h > 0;
}

void Renderer::copyRect(SDL_Texture* tex, const Rect& tr, const ScreenRect& shape, Color4B tint) {
    const int sx0 = static_cast<int>(std::lround(tr.origin.x)), sy0 = static_cast<int>(std::lround(tr.origin.y));
    const int sx1 = static_cast<int>(std::lround(tr.origin.x + tr.size.width));
    const int sy1 = static_cast<int>(std::lround(tr.origin.y + tr.size.height));
    const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
    if (src.w <= 0 || src.h <= 0) return;
    SDL_FRect dst{shape.x, shape.y, shape.width, shape.height};
    if (shape.angle == 0 && !snapToPixels(shape, &dst)) return;
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    const int flip = (shape.flipX ? SDL_FLIP_HORIZONTAL : 0) | (shape.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(sdl_, tex, &src, &dst, shape.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Two triangles (0,1,2) and (0,2,3). SDL's software filler maps texels wrongly on
// triangles much over a thousand pixels across, which large pictures with corners off the
// target easily are: cut away what lies off the target, then split what is still large.
void Renderer::drawTriangles(SDL_Texture* tex, const Vec2 px[4], const Vec2 uv[4], Color4B color) {
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    constexpr float kMaxSide = 512;
    const SDL_Color c = toSDL(color);
    const float w = static_cast<float>(outputWidth_), h = static_cast<float>(outputHeight_);
    float minX = px[0].x, maxX = px[0].x, minY = px[0].y, maxY = px[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, px[i].x), maxX = std::max(maxX, px[i].x);
        minY = std::min(minY, px[i].y), maxY = std::max(maxY, px[i].y);
    }
    if (minX >= 0 && minY >= 0 && maxX <= w && maxY <= h && maxX - minX <= kMaxSide && maxY - minY <= kMaxSide) {
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{px[i].x, px[i].y}, c, {uv[i].x, uv[i].y}};
        SDL_RenderGeometry(sdl_, tex, v, 4, kIndices, 6);
        return;
    }
    std::vector<ClipVertex> pieces;
    for (int t = 0; t < 2; ++t) {
        ClipVertex tri[3];
        for (int k = 0; k < 3; ++k) tri[k] = ClipVertex{px[kIndices[t * 3 + k]], uv[kIndices[t * 3 + k]]};
        ScreenQuad::clipTriangle(tri, w, h, &pieces);
    }
    ScreenQuad::splitLarge(&pieces, kMaxSide);
    // One call per triangle: handed several at once, SDL's software path drops some of them.
    for (size_t t = 0; t + 2 < pieces.size(); t += 3) {
        SDL_Vertex v[3];
        for (int k = 0; k < 3; ++k) {
            const ClipVertex& p = pieces[t + k];
            v[k] = SDL_Vertex{{p.position.x, p.position.y}, c, {p.uv.x, p.uv.y}};
        }
        SDL_RenderGeometry(sdl_, tex, v, 3, nullptr, 0);
    }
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
    // On the window with bars, everything stays inside the viewport.
    const bool toViewport = bars_ && targets_.empty();
    if (clips_.empty()) {
        if (!toViewport) {
            SDL_RenderSetClipRect(sdl_, nullptr);
            return;
        }
        const SDL_Rect vp = viewportPixels();
        SDL_RenderSetClipRect(sdl_, &vp);
        return;
    }
    const Rect& r = clips_.back();
    Vec2 tl = toPixels(Vec2(r.getMinX(), r.getMaxY()));
    Vec2 br = toPixels(Vec2(r.getMaxX(), r.getMinY()));
    SDL_Rect px{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                static_cast<int>(std::ceil(br.x - tl.x)), static_cast<int>(std::ceil(br.y - tl.y))};
    if (toViewport) {
        const SDL_Rect vp = viewportPixels();
        SDL_Rect both;
        if (SDL_IntersectRect(&px, &vp, &both)) px = both;
        else px = SDL_Rect{0, 0, 0, 0};
    }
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
    auto* saved = new Target{SDL_GetRenderTarget(sdl_), scale_, offset_, target->getPixelsWide(), target->getPixelsHigh(), clips_};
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

// The renderer's quads: textured and solid, upright, turned or skewed, straight to SDL or
// through a kept copy.
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include "engine/base/Log.h"
#include "engine/platform/CopyCache.h"
#include "engine/platform/PixelAdder.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/ScreenQuad.h"
#include "engine/platform/Texture2D.h"

namespace engine {
namespace {
bool g_warnedMultiply = false;
constexpr float kDegToRad = 0.017453292519943295f;

SDL_BlendMode multiplyMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

SDL_Color toSDL(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

// Rounds half away from zero as std::round does, without a call into the maths library:
// every quad rounds eight coordinates.
inline float roundCoord(float v) { return static_cast<float>(static_cast<long>(v >= 0 ? v + 0.5f : v - 0.5f)); }
inline int roundInt(float v) { return static_cast<int>(roundCoord(v)); }

bool isPlainTint(Color4B c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

uint32_t packTint(Color4B c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

inline PixelBox roundedPart(const Rect& r) {
    const int x0 = roundInt(r.origin.x), y0 = roundInt(r.origin.y);
    const int x1 = roundInt(r.origin.x + r.size.width), y1 = roundInt(r.origin.y + r.size.height);
    return PixelBox{x0, y0, x1 - x0, y1 - y0};
}

inline PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return PixelBox{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Where the shown part of a quad's picture lies along the quad, as fractions from the
// quad's left and top edges (mirrored by flips).
struct Span {
    float left, right, top, bottom;
};
Span shownSpan(const PixelBox& part, const PixelBox& seen, bool flipX, bool flipY) {
    const float w = static_cast<float>(part.width), h = static_cast<float>(part.height);
    Span s{(seen.x - part.x) / w, (seen.x + seen.width - part.x) / w, (seen.y - part.y) / h,
           (seen.y + seen.height - part.y) / h};
    if (flipX) s = Span{1 - s.right, 1 - s.left, s.top, s.bottom};
    if (flipY) s = Span{s.left, s.right, 1 - s.bottom, 1 - s.top};
    return s;
}
}  // namespace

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

// The software renderer has no multiply: it adds those too (setBlend).
bool Renderer::addsOntoSurface(BlendMode mode) const {
    return keepsCopies_ && (mode == BlendMode::Additive || mode == BlendMode::Multiply);
}

bool Renderer::isOffTarget(float x0, float y0, float x1, float y1) const {
    return x1 <= 0 || y1 <= 0 || x0 >= static_cast<float>(outputWidth_) || y0 >= static_cast<float>(outputHeight_);
}

void Renderer::drawTexturedQuad(Texture2D* texture, const Rect& tr, const Vec2 corners[4], Color4B tint,
                                BlendMode mode) {
    if (!sdl_ || !texture || tint.a == 0) return;
    if (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0 || texture->getShownBox().empty()) return;
    ++quads_;
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
    ScreenRect shape;
    if (!ScreenQuad::fitRectangle(px, &shape)) {
        drawSkewed(texture, tr, px, tint, mode);
        return;
    }
    const PixelBox part = roundedPart(tr);
    if (part.empty()) return;
    if (shape.angle == 0) {
        drawUpright(texture, part, shape, tint, mode);
    } else {
        drawTurned(texture, part, shape, tint, mode);
    }
}

void Renderer::drawUprightTexturedQuad(Texture2D* texture, const Rect& tr, const Vec2& bottomLeft,
                                       const Vec2& topRight, Color4B tint, BlendMode mode) {
    if (!sdl_ || !texture || tint.a == 0) return;
    if (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0 || texture->getShownBox().empty()) return;
    ScreenRect shape;
    if (!ScreenQuad::fitUpright(toPixels(bottomLeft), toPixels(topRight), &shape)) {
        // Flat as a line: the general path decides what of it shows.
        const Vec2 corners[4] = {bottomLeft, Vec2(topRight.x, bottomLeft.y), topRight, Vec2(bottomLeft.x, topRight.y)};
        drawTexturedQuad(texture, tr, corners, tint, mode);
        return;
    }
    ++quads_;
    const PixelBox part = roundedPart(tr);
    if (!part.empty()) drawUpright(texture, part, shape, tint, mode);
}

// Blend and tint for a straight copy of the texture; opaque pictures need no blending.
// Only what changed since the last copy of this texture is set on SDL.
SDL_Texture* Renderer::prepareDirect(Texture2D* texture, Color4B tint, BlendMode mode) {
    SDL_Texture* tex = texture->getSDLTexture(this);
    if (!tex) return nullptr;
    const bool opaque = keepsCopies_ && mode == BlendMode::Normal && tint.a == 255 && !texture->hasTranslucentPixels();
    const int blend = opaque ? -2 : static_cast<int>(mode);
    if (texture->appliedBlend() != blend) {
        if (opaque) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        } else {
            setBlend(tex, mode, true);
        }
        texture->appliedBlend() = blend;
    }
    const uint32_t packed = packTint(tint);
    if (texture->appliedTint() != packed) {
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, tint.a);
        texture->appliedTint() = packed;
    }
    return tex;
}

void Renderer::drawUpright(Texture2D* texture, const PixelBox& part, const ScreenRect& shape, Color4B tint,
                           BlendMode mode) {
    SDL_FRect box;
    if (!snapToPixels(shape, &box) || isOffTarget(box.x, box.y, box.x + box.w, box.y + box.h)) return;
    const int bx = static_cast<int>(box.x), by = static_cast<int>(box.y);
    const int bw = static_cast<int>(box.w), bh = static_cast<int>(box.h);
    const bool scaled = bw != part.width || bh != part.height;
    // SDL turns flipped copies through its rotation code: those are kept copies too, and
    // so are the additive ones that can be added without SDL.
    SDL_Surface* onto = addingSurface(mode);
    if ((scaled || shape.flipX || shape.flipY || !isPlainTint(tint) || onto) &&
        drawKeptCopy(texture, part, bw, bh, 0, shape, tint, mode, onto, bx, by))
        return;
    const PixelBox& shown = texture->getShownBox();
    const PixelBox seen = intersect(part, shown);
    if (seen.empty()) return;
    SDL_Texture* tex = prepareDirect(texture, tint, mode);
    if (!tex) return;
    const SDL_Rect src{seen.x - shown.x, seen.y - shown.y, seen.width, seen.height};
    const int flip = (shape.flipX ? SDL_FLIP_HORIZONTAL : 0) | (shape.flipY ? SDL_FLIP_VERTICAL : 0);
    if (seen == part) {   // nothing cut away: the box as it is
        SDL_RenderCopyExF(sdl_, tex, &src, &box, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    const Span span = shownSpan(part, seen, shape.flipX, shape.flipY);
    SDL_FRect dst{box.x + span.left * box.w, box.y + span.top * box.h, (span.right - span.left) * box.w,
                  (span.bottom - span.top) * box.h};
    if (!scaled) dst = SDL_FRect{std::round(dst.x), std::round(dst.y), static_cast<float>(seen.width), static_cast<float>(seen.height)};
    SDL_RenderCopyExF(sdl_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::drawTurned(Texture2D* texture, const PixelBox& part, const ScreenRect& shape, Color4B tint,
                          BlendMode mode) {
    const float cx = shape.x + shape.width / 2, cy = shape.y + shape.height / 2;
    const float reach = (shape.width + shape.height) / 2;   // covers the turned box
    if (isOffTarget(cx - reach, cy - reach, cx + reach, cy + reach)) return;
    // Kept copies are painted at whole degrees: a spinning picture meets each again.
    const float angle = std::round(shape.angle);
    const int w = static_cast<int>(std::lround(shape.width)), h = static_cast<int>(std::lround(shape.height));
    if (w > 0 && h > 0 && drawKeptCopy(texture, part, w, h, angle, shape, tint, mode, addingSurface(mode), 0, 0)) return;
    const PixelBox& shown = texture->getShownBox();
    const PixelBox seen = intersect(part, shown);
    if (seen.empty()) return;
    SDL_Texture* tex = prepareDirect(texture, tint, mode);
    if (!tex) return;
    // The shown part's centre, moved from the quad's centre along the turned axes.
    const Span span = shownSpan(part, seen, shape.flipX, shape.flipY);
    const float du = ((span.left + span.right) / 2 - 0.5f) * shape.width;
    const float dv = ((span.top + span.bottom) / 2 - 0.5f) * shape.height;
    const float c = std::cos(shape.angle * kDegToRad), s = std::sin(shape.angle * kDegToRad);
    const float sw = (span.right - span.left) * shape.width, sh = (span.bottom - span.top) * shape.height;
    const float scx = cx + du * c - dv * s, scy = cy + du * s + dv * c;
    const SDL_Rect src{seen.x - shown.x, seen.y - shown.y, seen.width, seen.height};
    const SDL_FRect dst{scx - sw / 2, scy - sh / 2, sw, sh};
    const int flip = (shape.flipX ? SDL_FLIP_HORIZONTAL : 0) | (shape.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(sdl_, tex, &src, &dst, shape.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// A copy painted once at this size, turn and tint; false when there is none to draw
// (copies off, a render target, or not yet worth making), so the caller draws directly.
bool Renderer::drawKeptCopy(Texture2D* texture, const PixelBox& part, int width, int height, float angle,
                            const ScreenRect& shape, Color4B tint, BlendMode mode, SDL_Surface* onto, int areaX,
                            int areaY) {
    if (!keepsCopies_ || texture->isRenderTarget()) return false;
    CopyKey key;
    key.texture = texture->getId();
    key.version = texture->getVersion();
    key.part = part;
    key.width = width;
    key.height = height;
    key.angle = static_cast<int>(std::lround(angle * 100));
    key.flags = static_cast<uint8_t>((shape.flipX ? 1 : 0) | (shape.flipY ? 2 : 0) | (linear_ ? 4 : 0) |
                                     (onto ? CopyKey::kAdded : 0));
    key.tint = packTint(tint);
    const CopyCache::Entry* e = copies_->find(key);
    if (!e) {
        const std::vector<uint8_t>& pixels = texture->getShownPixels();
        if (pixels.empty()) return false;
        CopyRequest rq;
        rq.pixels = pixels.data();
        rq.shown = texture->getShownBox();
        rq.part = part;
        rq.dstWidth = width;
        rq.dstHeight = height;
        rq.angle = angle;
        rq.flipX = shape.flipX;
        rq.flipY = shape.flipY;
        rq.linear = linear_;
        rq.tint[0] = tint.r, rq.tint[1] = tint.g, rq.tint[2] = tint.b, rq.tint[3] = tint.a;
        rq.opaqueSource = !texture->hasTranslucentPixels();
        // A tint seen once goes straight to SDL; a turn once through the scratch texture,
        // which is cheaper than SDL turning it.
        if (copies_->worthMaking(key)) {
            e = copies_->make(key, rq, textureFormat_);
        } else if (angle != 0) {
            e = copies_->paintOnce(rq, textureFormat_);
        }
        if (!e) return false;
    }
    if (!e->texture && e->added.empty()) return true;   // nothing of it shows
    if (angle != 0) {
        // The turned area is centred where the quad is, on whole pixels.
        areaX = static_cast<int>(std::lround(shape.x + shape.width / 2 - e->areaWidth / 2.0f));
        areaY = static_cast<int>(std::lround(shape.y + shape.height / 2 - e->areaHeight / 2.0f));
    }
    if (!e->added.empty()) {
        addKeptCopy(onto, e->added, e->width, e->height, areaX + e->offsetX, areaY + e->offsetY);
        return true;
    }
    if (e->translucent || mode != BlendMode::Normal) {
        setBlend(e->texture, mode, true);
    } else {
        SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_NONE);
    }
    // The scratch texture may be larger than the copy it holds now.
    const SDL_Rect src{0, 0, e->width, e->height};
    const SDL_Rect dst{areaX + e->offsetX, areaY + e->offsetY, e->width, e->height};
    SDL_RenderCopy(sdl_, e->texture, &src, &dst);
    return true;
}

SDL_Surface* Renderer::addingSurface(BlendMode mode) const {
    if (!addsOntoSurface(mode) || !targets_.empty()) return nullptr;
    SDL_Surface* surface = surface_;
    if (!surface) {
        SDL_Window* window = SDL_RenderGetWindow(sdl_);
        surface = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (!surface || surface->w != outputWidth_ || surface->h != outputHeight_) return nullptr;
    return PixelAdder::sameLayout(surface, textureFormat_) ? surface : nullptr;
}

// What SDL has queued is drawn first: the pixels are added onto what it drew.
void Renderer::addKeptCopy(SDL_Surface* onto, const std::vector<uint32_t>& pixels, int width, int height, int x, int y) {
    SDL_RenderFlush(sdl_);
    SDL_Rect clip{0, 0, outputWidth_, outputHeight_};
    if (SDL_RenderIsClipEnabled(sdl_)) SDL_RenderGetClipRect(sdl_, &clip);
    PixelAdder::add(onto, clip, pixels.data(), width, height, x, y);
}

// Only the shown part of the picture is held by the texture: cut the quad down to it, then
// draw it as triangles, with the tint in the vertices rather than the texture.
void Renderer::drawSkewed(Texture2D* texture, const Rect& tr, const Vec2 px[4], Color4B tint, BlendMode mode) {
    const PixelBox& shown = texture->getShownBox();
    const float x0 = std::max(tr.origin.x, static_cast<float>(shown.x));
    const float y0 = std::max(tr.origin.y, static_cast<float>(shown.y));
    const float x1 = std::min(tr.origin.x + tr.size.width, static_cast<float>(shown.x + shown.width));
    const float y1 = std::min(tr.origin.y + tr.size.height, static_cast<float>(shown.y + shown.height));
    if (x1 <= x0 || y1 <= y0 || tr.size.width <= 0 || tr.size.height <= 0) return;
    // The tint goes into the vertices: the texture itself is drawn plain.
    SDL_Texture* tex = prepareDirect(texture, Color4B(255, 255, 255, 255), mode == BlendMode::Normal ? BlendMode::Normal : mode);
    if (!tex) return;
    if (texture->appliedBlend() == -2) {   // no blending cut the skewed edges square
        setBlend(tex, mode, true);
        texture->appliedBlend() = static_cast<int>(mode);
    }
    // px: bottom-left, bottom-right, top-right, top-left; s runs right, t down the picture.
    auto at = [&](float x, float y) {
        const float s = (x - tr.origin.x) / tr.size.width, t = (y - tr.origin.y) / tr.size.height;
        const Vec2 top = px[3] + (px[2] - px[3]) * s, bottom = px[0] + (px[1] - px[0]) * s;
        return top + (bottom - top) * t;
    };
    const Vec2 cut[4] = {at(x0, y1), at(x1, y1), at(x1, y0), at(x0, y0)};
    const float sw = static_cast<float>(shown.width), sh = static_cast<float>(shown.height);
    const float u0 = (x0 - shown.x) / sw, u1 = (x1 - shown.x) / sw;
    const float v0 = (y0 - shown.y) / sh, v1 = (y1 - shown.y) / sh;
    const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    drawTriangles(tex, cut, uv, tint);
}

void Renderer::drawSolidQuad(const Vec2 corners[4], Color4B color, BlendMode mode) {
    if (!sdl_ || color.a == 0) return;
    ++quads_;
    Vec2 px[4];
    for (int i = 0; i < 4; ++i) px[i] = toPixels(corners[i]);
    ScreenRect shape;
    if (ScreenQuad::fitRectangle(px, &shape) && shape.angle == 0) {
        SDL_FRect box;
        if (!snapToPixels(shape, &box)) return;
        // Only the part on the target is filled; an opaque fill needs no blending.
        const float x0 = std::max(box.x, 0.0f), y0 = std::max(box.y, 0.0f);
        const float x1 = std::min(box.x + box.w, static_cast<float>(outputWidth_));
        const float y1 = std::min(box.y + box.h, static_cast<float>(outputHeight_));
        if (x1 <= x0 || y1 <= y0) return;
        box = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
        if (keepsCopies_ && mode == BlendMode::Normal && color.a == 255) {
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        } else {
            setBlend(nullptr, mode, false);
        }
        SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(sdl_, &box);
        return;
    }
    setBlend(nullptr, mode, false);
    static const Vec2 kNoUV[4];
    drawTriangles(nullptr, px, kNoUV, color);
}

// Upright boxes cover the pixels whose centres they contain, like triangles do; SDL's
// software path truncates instead, which would open gaps between tiles. A box of a whole
// number of pixels keeps that size wherever it moves, so a scrolling picture does not
// change size (and need a new kept copy) from one frame to the next.
bool Renderer::snapToPixels(const ScreenRect& shape, SDL_FRect* box) {
    auto end = [](float start, float length) {
        const float whole = roundCoord(length);
        return std::fabs(length - whole) < 0.01f ? roundCoord(start) + whole : roundCoord(start + length);
    };
    const float x0 = roundCoord(shape.x), x1 = end(shape.x, shape.width);
    const float y0 = roundCoord(shape.y), y1 = end(shape.y, shape.height);
    *box = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    return box->w > 0 && box->h > 0;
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

}  // namespace engine
